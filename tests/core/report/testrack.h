#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/posrec.h"
#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"

// Catalogue entries the report tests stack, named by what matters about them.
namespace stock {
inline constexpr PosRec Server10_5A{0, 0};  // 8U, 91 lbs, 5630 BTU/hr
inline constexpr PosRec Server12A{0, 2};    // 8U
inline constexpr PosRec Server5A{0, 4};     // 8U
inline constexpr PosRec Drawer2A{1, 1};     // 5U
inline constexpr PosRec Ups16A{2, 0};       // 5U, 61 lbs, 3608 BTU/hr
inline constexpr PosRec Ups10A{2, 2};       // 3U
inline constexpr PosRec Monitor{3, 0};      // 8U
inline constexpr PosRec Keyboard{4, 0};     // 1U
inline constexpr PosRec Switch4{5, 0};      // 1U, 1 A
inline constexpr PosRec Switch8{5, 1};      // 1U, 1 A
inline constexpr PosRec Tape2A{6, 0};       // 3U
inline constexpr PosRec Filler1U{7, 3};     // 0 A, 0 BTU/hr
}  // namespace stock

// A rack as the main window would hold it: the catalogue filled, the options
// at their start-up values, the items stacked from the bottom up and the free
// units counted.
struct TestRack {
    ProgramState shared;
    RackMainState vars;
};

TestRack makeRack(std::int16_t rackSizeU, const std::vector<PosRec>& bottomUp);

// The texts held in the message list, in order.
std::vector<std::string> heldMessages(const RackMainState& vars);
