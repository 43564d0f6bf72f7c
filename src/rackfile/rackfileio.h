#pragma once

#include <string>

#include <QString>

struct ProgramState;

// Writes the rack in `shared` to the file that RackFileName names, through a
// temporary file that replaces the old one only once it is complete; then the
// rack counts as saved. On any failure it throws std::runtime_error and leaves
// the old file and the unsaved-changes flag as they were.
void writeRackFile(ProgramState& shared);

// The bytes of a file, at most one more than a rack file may have, so an
// oversized file is recognised without being read whole. Throws
// std::runtime_error when the file cannot be opened or read.
std::string readRackFileBytes(const QString& path);
