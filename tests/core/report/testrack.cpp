#include "testrack.h"

#include <cstddef>

TestRack makeRack(std::int16_t rackSizeU, const std::vector<PosRec>& bottomUp) {
    TestRack rack;
    fillCatalogue(rack.vars.AvailItems);
    rack.vars.Current120 = true;
    rack.vars.UpsWarning = true;
    rack.vars.AutoPlace = true;
    rack.shared.RackSizeU = rackSizeU;
    int usedU = 0;
    for (std::size_t p = 0; p < bottomUp.size(); ++p) {
        rack.vars.RackSlots.at(p) = bottomUp[p];
        usedU += rack.vars
                     .AvailItems[static_cast<std::size_t>(bottomUp[p].Kind)]
                                [static_cast<std::size_t>(bottomUp[p].Sub)]
                     .Height;
    }
    rack.shared.RackItemCount = static_cast<std::int16_t>(bottomUp.size());
    rack.shared.FreeU = static_cast<std::int16_t>(rackSizeU == 0 ? 0 : rackSizeU - usedU);
    return rack;
}

std::vector<std::string> heldMessages(const RackMainState& vars) {
    return {vars.Messages.begin(), vars.Messages.begin() + vars.MessageCount};
}
