#pragma once

#include <vector>

// A step of the placing animation: where the flying copy is moved before the
// program yields to the event loop.
struct FlightStep {
    int left;
    int top;
    friend bool operator==(const FlightStep& a, const FlightStep& b) {
        return a.left == b.left && a.top == b.top;
    }
};

struct FlightStart {
    int paletteLeft;
    int paletteTop;
    int copyHeight;  // the palette picture's height
    int boxHeight;   // the height of the box the item will take
    int placeLeft;
    int placeTop;
};

// The copy goes sideways in whole steps of 128 twips until it is no longer
// left of the rack, then up or down until it is within 100 twips of its place
// (moving once more after that measurement). The box is then put exactly in
// place, so the path only has to look like a flight.
std::vector<FlightStep> flightPath(const FlightStart& start);
