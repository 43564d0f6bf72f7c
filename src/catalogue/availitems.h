#pragma once

#include <array>

#include "catalogue/itemrec.h"

// Kinds 0..8 (8 is never filled) by model slots 0..12 (12 is always empty, so
// the model browser can read one slot past the last model of any kind).
constexpr int kKindSlots = 9;
constexpr int kModelSlots = 13;
// The palette has one picture per kind 0..7.
constexpr int kPaletteKinds = 8;

// The kinds the rules tell apart, by their place in the palette; a rack
// file stores these numbers.
namespace itemkind {
constexpr int Server = 0;
constexpr int StorageDrawer = 1;
constexpr int Ups = 2;
constexpr int MonitorAlcove = 3;
constexpr int KeyboardTray = 4;
constexpr int SwitchBox = 5;
constexpr int TapeDrawer = 6;
}  // namespace itemkind

using AvailItemsTable = std::array<std::array<ItemRec, kModelSlots>, kKindSlots>;

// Fills the table with the built-in catalogue, kind 0 model 0 first.
void fillCatalogue(AvailItemsTable& AvailItems);

// Models in use for a kind: the slots before the first empty Name.
int modelCount(const AvailItemsTable& AvailItems, int kind);
