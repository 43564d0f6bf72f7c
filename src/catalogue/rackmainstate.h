#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/availitems.h"
#include "catalogue/posrec.h"

// The main window's own variables, kept apart from its widgets so that the
// rules reading them can be tested without a display.
struct RackMainState {
    bool RackChosen = false;
    bool MetricUnits = false;
    bool Current120 = false;
    bool HasMessages = false;
    bool PlacingBusy = false;
    bool InstantMove = false;
    bool AutoPlace = false;
    bool UpsWarning = false;
    std::int16_t TotalU = 0;
    std::int16_t TotalWeight = 0;
    std::int32_t TotalHeat = 0;
    std::int16_t TotalAmps = 0;  // whole amperes at 120 V
    std::int16_t ItemsAdded = 0;
    std::int16_t SelKind = 0;
    std::int16_t MessageCount = 0;
    std::int16_t SelRackPos = 0;
    std::int16_t PlaceLeft = 0;       // twips
    std::int16_t PlaceTop = 0;        // twips: lower edge of the next free place
    std::int16_t RackHeightDiff = 0;  // twips
    std::int16_t RackPicLeft = 0;     // twips
    std::int16_t RackPicTop = 0;      // twips
    // One spare entry: at most 32 messages are ever stored.
    std::array<std::string, 33> Messages{};

    AvailItemsTable AvailItems{};
    // What stands at each rack position, 0 lowest; the first RackItemCount
    // entries are items. Entry 20 is never written.
    std::array<PosRec, 21> RackSlots{};
};
