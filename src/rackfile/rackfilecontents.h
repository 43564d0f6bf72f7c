#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/posrec.h"

// What a rack file holds, stage by stage, so the Open button can walk the
// checks in their order: the product and version line first, then the body,
// which is checked whole before anything of it is replayed.
struct RackFileContents {
    bool headerRead = false;  // the three fields of line 1 were there
    std::string product;
    std::string versionMajor;
    std::string versionMinor;
    // Everything after line 1 passed the whole-file check; when false, the
    // numbers below stay at zero and the list stays empty.
    bool bodyValid = false;
    std::int16_t count = 0;  // the items to replay, never more than items holds
    std::int16_t rackType = 0;
    std::vector<PosRec> items;  // every item line read, in file order
};
