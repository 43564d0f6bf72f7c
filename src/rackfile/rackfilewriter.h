#pragma once

#include <string>

#include "catalogue/programstate.h"

// The whole content of a rack file for the rack in `shared`: the product and
// version line, the item count, the rack type and one Kind,Sub line per item,
// every line ending in CR LF. The caller writes it through a temporary file so
// that a failed save never leaves half a rack on disk.
std::string rackFileBytes(const ProgramState& shared);
