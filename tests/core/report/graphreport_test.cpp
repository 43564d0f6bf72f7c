/*
 * Checks graphReportLayout: which rack image it picks from the rack size, where each item picture
 * stacks, where each caption goes, and the base y left after the last picture. laidOut fixes the
 * rack position and both image sizes, and one case table drives every check. The expected values
 * follow one rule: base y starts at 5740 for 44U (3990 otherwise), each picture's top is base − 50
 * − height, and base then becomes that top + 30. A caption's top is base − height/2 − 100, but it
 * is raised to 150 above the previous caption when it would overlap it.
 */
#include <ostream>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/graphreport.h"

// Readable failures for the rectangles compared below.
static void PrintTo(const TwipsRect& r, std::ostream* os) {
    *os << "{left " << r.left << ", top " << r.top << ", width " << r.width << ", height "
        << r.height << '}';
}

namespace {

using ::testing::ElementsAreArray;

// The rack image and rack pictures where the windows lay them out.
GraphReportInput laidOut(std::int16_t rackSizeU, std::vector<TwipsSize> items) {
    GraphReportInput input;
    input.rackSizeU = rackSizeU;
    // Rack position and image sizes match the window layout, so every expected twip value below
    // depends on these numbers.
    input.rackLeft = 2370;
    input.rackTop = 1740;
    input.pic24URack = {1215, 2505};
    input.pic44URack = {1185, 4215};
    input.itemPictures = std::move(items);
    return input;
}

// Captions are always 4500 wide and 150 high; 150 is also how far a pushed caption sits above the
// one before.
TwipsRect caption(int left, int top) { return {left, top, 4500, 150}; }

TEST(GraphReportLayout, PicturesStackAndCaptionsPushUp) {
    struct Case {
        const char* name;
        GraphReportInput input;
        RackPicture rack;
        TwipsSize image;
        std::vector<TwipsRect> pictures;
        std::vector<TwipsRect> captions;
        int finalBaseY;
    };
    // A server, then two switch boxes whose captions would overlap.
    const std::vector<TwipsSize> items = {{1000, 700}, {1020, 70}, {1040, 70}};
    // 44U trace: base 5740 gives the first top 5740−50−700 = 4990, then base 5020 gives 4900, then
    // base 4930 gives 4810 and leaves 4840. The third caption would sit at 4930−35−100 = 4795, so
    // it is pushed to 4885−150 = 4735. Captions start 1215 right of the pictures.
    const std::vector<Case> cases = {
        {"44U",
         laidOut(44, items),
         RackPicture::Rack44U,
         {1185, 4215},
         {{2440, 4990, 1000, 700}, {2440, 4900, 1020, 70}, {2440, 4810, 1040, 70}},
         {caption(3655, 5290), caption(3655, 4885), caption(3655, 4735)},
         4840},
        {"24U: 25 further right, 1750 higher",
         laidOut(24, items),
         RackPicture::Rack24U,
         {1215, 2505},
         {{2465, 3240, 1000, 700}, {2465, 3150, 1020, 70}, {2465, 3060, 1040, 70}},
         {caption(3680, 3540), caption(3680, 3135), caption(3680, 2985)},
         3090},
        {"no rack draws the 24U image",
         laidOut(0, {}),
         RackPicture::Rack24U,
         {1215, 2505},
         {},
         {},
         3990},
        // 5740 - 37.5 - 100 and 5740 - 22.5 - 100: halves go to the even twip.
        {"odd height 75 rounds down",
         laidOut(44, {{1000, 75}}),
         RackPicture::Rack44U,
         {1185, 4215},
         {{2440, 5615, 1000, 75}},
         {caption(3655, 5602)},
         5645},
        {"odd height 45 rounds up",
         laidOut(44, {{1000, 45}}),
         RackPicture::Rack44U,
         {1185, 4215},
         {{2440, 5645, 1000, 45}},
         {caption(3655, 5618)},
         5675},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every field of the layout is compared for each case; ElementsAreArray also checks the
        // number of rectangles.
        const GraphReportLayout layout = graphReportLayout(c.input);
        EXPECT_EQ(layout.rackPicture, c.rack);
        EXPECT_EQ(layout.rackImage.width, c.image.width);
        EXPECT_EQ(layout.rackImage.height, c.image.height);
        EXPECT_THAT(layout.pictures, ElementsAreArray(c.pictures));
        EXPECT_THAT(layout.captions, ElementsAreArray(c.captions));
        EXPECT_EQ(layout.finalBaseY, c.finalBaseY);
    }
}

}  // namespace
