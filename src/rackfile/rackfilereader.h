#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "catalogue/availitems.h"
#include "rackfile/rackfilecontents.h"

// A rack file is a couple of dozen short lines; anything this big is not one. The
// caller reads at most one byte more than this, so no file is read without bound.
inline constexpr std::size_t kMaxRackFileBytes = 64 * 1024;

// Reads a rack file's bytes and checks its body against the catalogue. A
// body is refused for a missing, non-numeric or not whole field, a number
// beyond 16 bits, a count below 0, above 21 or above the item lines, more
// than 21 item lines, a Kind outside the palette or a Sub outside its kind's
// models, a blank line before the last field, or more than kMaxRackFileBytes
// in all. Blanks and blank lines after the last field are ignored.
RackFileContents readRackFile(std::string_view bytes, const AvailItemsTable& catalogue);

// The first field names this product, in any letter case.
bool isProductLine(const RackFileContents& contents);

// The file's version as the user is told it: its two version fields joined by a point.
std::string fileVersion(const RackFileContents& contents);

// The file was written by this version, in any letter case.
bool isCurrentVersion(const RackFileContents& contents);
