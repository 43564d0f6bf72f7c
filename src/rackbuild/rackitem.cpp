#include "rackbuild/rackitem.h"

#include <cstddef>

const ItemRec& rackItemAt(const RackMainState& vars, int position) {
    const PosRec& slot = vars.RackSlots.at(static_cast<std::size_t>(position));
    return vars.AvailItems.at(static_cast<std::size_t>(slot.Kind))
        .at(static_cast<std::size_t>(slot.Sub));
}
