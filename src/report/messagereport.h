#pragma once

#include <string>
#include <vector>

#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"
#include "platform/text/datetimetext.h"
#include "report/reportheader.h"

// Every line of the message report as the window shows it: the header, the
// collected messages between two rules, then two empty lines (two "" entries
// at the end). Lines keep their trailing blanks.
std::vector<std::string> messageReportLines(const IdInfoTexts& idinfo, const LocalDateTime& now,
                                            const ProgramState& shared, const RackMainState& vars);
