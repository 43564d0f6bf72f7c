#include "report/graphreport.h"

#include <cstddef>

#include "platform/text/printlines.h"
#include "platform/text/rounding.h"
#include "rackbuild/rackgeometry.h"

namespace {

constexpr int kRuleLength = 162;
constexpr int kCaptionWidth = 4500;
constexpr int kCaptionHeight = 150;
// Gaps between the pictures, and between the lowest one and the origin.
constexpr float kPictureGap = 20.0f;
constexpr float kBaseGap = 50.0f;

// The report stacks from the main window's base of the stack on the same
// bitmap, moved 30 twips left and 20 twips down.
constexpr float kOriginShiftX = -30.0f;
constexpr float kOriginShiftY = 20.0f;

int wholeTwips(float twips) { return roundToInt32(twips); }

}  // namespace

std::vector<std::string> graphReportHeaderLines(const IdInfoTexts& idinfo, const LocalDateTime& now,
                                                const ProgramState& shared) {
    PrintLines out;
    printReportHeader(out, idinfo, "QNL Graphical Report ", now, shared.RackSizeU, shared.FreeU);
    printRule(out, kRuleLength);
    return out.lines();
}

GraphReportLayout graphReportLayout(const GraphReportInput& input) {
    GraphReportLayout layout;
    const bool large = input.rackSizeU == 44;
    layout.rackPicture = large ? RackPicture::Rack44U : RackPicture::Rack24U;
    layout.rackImage = large ? input.pic44URack : input.pic24URack;
    const StackBase base = stackBase(input.rackSizeU, input.rackLeft, input.rackTop);
    const float baseX = static_cast<float>(base.left) + kOriginShiftX;
    float baseY = static_cast<float>(base.top) + kOriginShiftY;
    // Both rack sizes place the captions past the 24U picture's width.
    const int captionLeft = wholeTwips(baseX + static_cast<float>(input.pic24URack.width));

    for (const TwipsSize& picture : input.itemPictures) {
        const auto height = static_cast<float>(picture.height);
        float captionTop = baseY - height / 2.0f - 100.0f;
        if (!layout.captions.empty()) {
            // Sit on the caption below rather than overlap it.
            const auto below = static_cast<float>(layout.captions.back().top);
            if (captionTop + static_cast<float>(kCaptionHeight) > below) {
                captionTop = below - static_cast<float>(kCaptionHeight);
            }
        }
        layout.captions.push_back(
            {captionLeft, wholeTwips(captionTop), kCaptionWidth, kCaptionHeight});
        layout.pictures.push_back({wholeTwips(baseX), wholeTwips(baseY - height - kBaseGap),
                                   picture.width, picture.height});
        baseY -= height + kPictureGap;
    }
    layout.finalBaseY = wholeTwips(baseY);
    return layout;
}
