#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"
#include "platform/text/datetimetext.h"
#include "report/reportheader.h"

// Every line of the item report as the window shows it, top line first.
// Lines keep their trailing blanks (a number printed last leaves one); an
// empty printed line is an "" entry, so the report ends in two "" entries.
std::vector<std::string> itemReportLines(const IdInfoTexts& idinfo, const LocalDateTime& now,
                                         const ProgramState& shared, const RackMainState& vars);

// The 15 A power strips needed for a total current at 120 V: one per 12.75 A
// begun.
std::int16_t powerStripCount(std::int16_t totalAmps);
