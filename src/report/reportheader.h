#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/datetimetext.h"
#include "platform/text/printlines.h"

// The texts of the four ID information fields of the main window.
using IdInfoTexts = std::array<std::string, 4>;

// The header all three reports start with: each non-empty ID text on a line of
// its own, an empty line, the title followed by " (" AppVersion ")", the date
// line with the rack size and free units, and an empty line. Titles end in a
// blank, so two blanks stand before the parenthesis. What follows is each
// report's own: the item report puts its column headings before its rule.
void printReportHeader(PrintLines& out, const IdInfoTexts& idinfo, std::string_view title,
                       const LocalDateTime& now, std::int16_t rackSizeU, std::int16_t freeU);

// A rule of `length` hyphens on a line of its own.
void printRule(PrintLines& out, int length);
