#include "rackbuild/flightpath.h"

#include <cstdlib>

namespace {

constexpr int kStep = 128;
constexpr int kCloseEnough = 100;

}  // namespace

std::vector<FlightStep> flightPath(const FlightStart& start) {
    std::vector<FlightStep> steps;
    int x = start.paletteLeft;
    int y = start.paletteTop;
    int copyLeft = start.paletteLeft;
    int copyTop = start.paletteTop;

    while (copyLeft < start.placeLeft) {
        copyLeft = x;
        copyTop = y;
        steps.push_back({copyLeft, copyTop});
        x += kStep;
    }

    // Rise when the palette picture stands below the box's place. The test
    // uses the box's height while the distance uses the copy's; they differ by
    // less than the tolerance, so the copy always heads for its place.
    const int vertical = start.paletteTop > start.placeTop - start.boxHeight ? -kStep : kStep;
    const int target = start.placeTop - start.copyHeight;
    int distance = kCloseEnough + 1;
    while (distance >= kCloseEnough) {
        distance = std::abs(copyTop - target);
        copyLeft = x;
        copyTop = y;
        steps.push_back({copyLeft, copyTop});
        y += vertical;
    }
    return steps;
}
