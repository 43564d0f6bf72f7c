#pragma once

#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"

// The configuration rules. Each scans the rack from the bottom up and adds its
// findings to the message list, in the order of its rules.
void CheckSwitchboxes(const ProgramState& shared, RackMainState& vars);
void CheckKeyboardMonitor(const ProgramState& shared, RackMainState& vars);
void CheckServers(const ProgramState& shared, RackMainState& vars);
void CheckUps(const ProgramState& shared, RackMainState& vars);

// The four checks in the order their messages appear in the message report.
void runRuleChecks(const ProgramState& shared, RackMainState& vars);
