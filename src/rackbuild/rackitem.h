#pragma once

#include "catalogue/itemrec.h"
#include "catalogue/rackmainstate.h"

// The catalogue entry standing at a rack position (0 lowest). A position or
// slot outside the tables throws std::out_of_range, so a damaged rack ends in
// the report's error message instead of a read past the tables.
const ItemRec& rackItemAt(const RackMainState& vars, int position);
