#include "rackbuild/rackgeometry.h"

#include "catalogue/availitems.h"

StackBase stackBase(int rackSizeU, int rackPicLeft, int rackPicTop) {
    if (rackSizeU == 44) {
        return {static_cast<std::int16_t>(rackPicLeft + 100),
                static_cast<std::int16_t>(rackPicTop + 3980)};
    }
    return {static_cast<std::int16_t>(rackPicLeft + 125),
            static_cast<std::int16_t>(rackPicTop + 2230)};
}

BoxSize placedBoxSize(int kind, int paletteWidth, int paletteHeight) {
    return {paletteWidth - 20, paletteHeight - (kind == itemkind::SwitchBox ? 50 : 20)};
}

std::int16_t placeTopAfter(int kind, std::int16_t placeTop, int paletteHeight) {
    const int shift = kind == itemkind::SwitchBox ? paletteHeight - 30 : paletteHeight;
    return static_cast<std::int16_t>(placeTop - shift);
}

int movedBoxHeight(std::int16_t heightU) { return heightU * 90 - 30; }
