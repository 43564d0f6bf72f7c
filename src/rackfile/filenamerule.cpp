/*
 * Splits the text of the dialog's path box at its last "/" into a directory and a name, joins the
 * two back with a single separator, and tests a name against the short-name rule. The rule is
 * tested by trying stems from 8 letters or digits down to 1, each followed by a point and three
 * letters or digits.
 */
#include "rackfile/filenamerule.h"

#include "platform/text/pattern.h"

namespace {

constexpr char kSeparator = '/';
constexpr const char* kLetterOrDigit = "[a-zA-Z0-9]";
constexpr int kLongestStem = 8;
constexpr int kExtensionLength = 3;

// Repeats the one-character class count times; 3 gives a pattern that matches exactly three
// letters or digits.
std::string lettersOrDigits(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i) {
        pattern += kLetterOrDigit;
    }
    return pattern;
}

}  // namespace

std::string joinPath(const std::string& dir, const std::string& name) {
    // A directory that already ends in "/" gets none added, so the root with "rack.dat" gives
    // "/rack.dat".
    if (!dir.empty() && dir.back() == kSeparator) {
        return dir + name;
    }
    return dir + kSeparator + name;
}

std::string namePartOf(const std::string& pathBoxText) {
    const std::size_t last = pathBoxText.rfind(kSeparator);
    return last == std::string::npos ? pathBoxText : pathBoxText.substr(last + 1);
}

std::string directoryPartOf(const std::string& pathBoxText) {
    const std::size_t last = pathBoxText.rfind(kSeparator);
    if (last == std::string::npos) {
        return ".";
    }
    // A slash at index 0 means the root: "/a.txt" gives "/" and "x/a.txt" gives "x".
    return last == 0 ? std::string(1, kSeparator) : pathBoxText.substr(0, last);
}

bool ValidFileName(const std::string& namePart) {
    const std::string extension = std::string(".") + lettersOrDigits(kExtensionLength);
    // Each stem length needs its own exact pattern; the first match accepts the name, so "ab.txt"
    // matches at length 2.
    for (int stem = kLongestStem; stem >= 1; --stem) {
        if (matchesPattern(namePart, lettersOrDigits(stem) + extension)) {
            return true;
        }
    }
    return false;
}
