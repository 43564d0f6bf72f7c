#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/programstate.h"
#include "platform/text/datetimetext.h"
#include "platform/twipsrect.h"
#include "report/reportheader.h"

// The header printed on the graphical report window, line by line; the last
// line is the rule. Lines keep their trailing blanks.
std::vector<std::string> graphReportHeaderLines(const IdInfoTexts& idinfo, const LocalDateTime& now,
                                                const ProgramState& shared);

struct TwipsSize {
    int width = 0;
    int height = 0;
};

// What the drawing is made from, all in twips.
struct GraphReportInput {
    std::int16_t rackSizeU = 0;
    int rackLeft = 0;  // grRackPic
    int rackTop = 0;
    TwipsSize pic24URack;
    TwipsSize pic44URack;
    // RackItemPics 0..RackItemCount - 1, lowest first.
    std::vector<TwipsSize> itemPictures;
};

enum class RackPicture { Rack24U, Rack44U };

struct GraphReportLayout {
    RackPicture rackPicture = RackPicture::Rack24U;
    TwipsSize rackImage;              // grRackPic's new width and height
    std::vector<TwipsRect> pictures;  // grpic, one per item, lowest first
    std::vector<TwipsRect> captions;  // itemdesc, one per item, lowest first
    int finalBaseY = 0;
};

// Where the graphical report puts the rack image, the item pictures and their
// captions. The origin and the caption tops are worked out in single
// precision; a caption top that ends in a half twip (an item of odd height) is
// stored rounded half to even, as a control keeps whole twips, and the next
// caption is pushed up against that stored top.
GraphReportLayout graphReportLayout(const GraphReportInput& input);
