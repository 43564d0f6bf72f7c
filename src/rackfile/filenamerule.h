#pragma once

#include <string>

// Path rules of the open/save dialog. Paths use "/" alone as separator, and
// the dialog judges the file its path box actually names: the directory and
// the last component of that text, wherever the directory list stands.

// `dir` and `name` with one "/" between them, none added after a root "/".
std::string joinPath(const std::string& dir, const std::string& name);

// The text after the last "/" (all of it when there is none).
std::string namePartOf(const std::string& pathBoxText);

// The text before the last "/": "/" for a file in the root, "." when the
// text names no directory and so means the current one.
std::string directoryPartOf(const std::string& pathBoxText);

// 1 to 8 letters or digits, one point and exactly 3 letters or digits,
// nothing else; letter case does not matter.
bool ValidFileName(const std::string& namePart);
