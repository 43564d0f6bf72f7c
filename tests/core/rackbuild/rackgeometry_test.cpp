#include <gtest/gtest.h>

#include "rackbuild/flightpath.h"
#include "rackbuild/rackgeometry.h"

namespace {

TEST(RackGeometry, StackBaseOfEachRack) {
    struct Case {
        int sizeU, picLeft, picTop, left, top;
    };
    const Case cases[] = {
        {24, 6150, 2100, 6275, 4330},
        {44, 6150, 390, 6250, 4370},
        {0, 6150, 390, 6275, 2620},  // no rack: the 24U offsets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeU);
        const StackBase base = stackBase(c.sizeU, c.picLeft, c.picTop);
        EXPECT_EQ(base.left, c.left);
        EXPECT_EQ(base.top, c.top);
    }
}

TEST(RackGeometry, PlacedBoxesLeaveTwentyTwipsAboveThem) {
    struct Case {
        const char* name;
        int kind, paletteHeight, boxHeight, placeTopRise;
    };
    const Case cases[] = {
        {"server", 0, 720, 700, 720},
        {"storage drawer", 1, 610, 590, 610},
        {"switch box", 5, 120, 70, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxSize size = placedBoxSize(c.kind, 1035, c.paletteHeight);
        EXPECT_EQ(size.width, 1015);
        EXPECT_EQ(size.height, c.boxHeight);
        const std::int16_t next = placeTopAfter(c.kind, 4370, c.paletteHeight);
        EXPECT_EQ(4370 - next, c.placeTopRise);
        EXPECT_EQ((4370 - size.height) - next, 20) << "gap above the new box";
    }
    EXPECT_EQ(movedBoxHeight(1), 60);
    EXPECT_EQ(movedBoxHeight(8), 690);
}

TEST(FlightPath, ServerIntoAnEmpty44URack) {
    const std::vector<FlightStep> path = flightPath({150, 450, 720, 700, 6250, 4370});
    ASSERT_EQ(path.size(), 49u + 27u);
    EXPECT_EQ(path.front(), (FlightStep{150, 450})) << "first pass: where the copy already is";
    EXPECT_EQ(path[48], (FlightStep{6294, 450})) << "last sideways pass";
    EXPECT_EQ(path[49], (FlightStep{6422, 450})) << "one step further right, same row";
    EXPECT_EQ(path[50], (FlightStep{6422, 578})) << "then it sinks";
    EXPECT_EQ(path.back(), (FlightStep{6422, 3778})) << "one move after measuring 0";
}

TEST(FlightPath, AMeasuredDistanceOf100To127TakesOneMorePass) {
    // A server from top 450 sinks towards a copy's target 20 steps and `rest`
    // twips below it; the distance measured at the nearest pass is `rest`.
    struct Case {
        const char* name;
        int rest;
        std::size_t verticalPasses;
    };
    const Case cases[] = {
        {"99 is close enough", 99, 22},
        {"100 is not", 100, 23},
        {"127 is not", 127, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int placeTop = 450 + 20 * 128 + c.rest + 720;
        const std::vector<FlightStep> path = flightPath({150, 450, 720, 700, 6250, placeTop});
        ASSERT_EQ(path.size(), 49u + c.verticalPasses);
        EXPECT_EQ(path.back(),
                  (FlightStep{6422, 450 + 128 * static_cast<int>(c.verticalPasses - 1)}));
    }
}

TEST(FlightPath, RisesToAPlaceAboveThePalettePicture) {
    // A 1U filler from the bottom of the palette to a high place in the rack.
    const std::vector<FlightStep> path = flightPath({150, 3960, 90, 70, 6250, 1000});
    ASSERT_FALSE(path.empty());
    EXPECT_LT(path.back().top, 3960);
    EXPECT_LT(std::abs(path[path.size() - 2].top - (1000 - 90)), 100 + 128);
    for (std::size_t i = 50; i < path.size(); ++i) {
        EXPECT_EQ(path[i].top, path[i - 1].top - 128) << i;
    }
}

TEST(FlightPath, NoSidewaysPassWhenAlreadyOverTheRack) {
    const std::vector<FlightStep> path = flightPath({6300, 450, 720, 700, 6250, 1200});
    EXPECT_EQ(path, (std::vector<FlightStep>{{6300, 450}}))
        << "within 100 twips at once: one pass, then done";
}

}  // namespace
