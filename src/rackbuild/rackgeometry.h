#pragma once

#include <cstdint>

// Where the stack of item boxes stands on the rack drawing, in twips: the
// left edge of every box and the lower edge of the lowest place. The offsets
// are those of the two rack bitmaps' openings.
struct StackBase {
    std::int16_t left;
    std::int16_t top;
};

// For any size but 44 the 24U drawing is meant.
StackBase stackBase(int rackSizeU, int rackPicLeft, int rackPicTop);

struct BoxSize {
    int width;
    int height;
};

// A box placed from the palette: its picture's size less a margin, the
// switch boxes (kind 5) less more, since their pictures are drawn taller.
BoxSize placedBoxSize(int kind, int paletteWidth, int paletteHeight);

// The next free place after placing a box from a palette picture this high:
// 20 twips above the new box's top in both cases.
std::int16_t placeTopAfter(int kind, std::int16_t placeTop, int paletteHeight);

// A box that a move fills: the height of the item's units, less the gap.
int movedBoxHeight(std::int16_t heightU);
