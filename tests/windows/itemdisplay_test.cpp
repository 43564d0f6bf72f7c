#include <QPlainTextEdit>

#include "platform/button3d.h"
#include "rackmainfixture.h"

namespace {

class ItemDisplayTest : public RackMainTest {
protected:
    bool arrowsAvailable() const {
        const bool left = child<Button3D>(QStringLiteral("MoreScrollLeft"))->isAvailable();
        EXPECT_EQ(child<Button3D>(QStringLiteral("MoreScrollRight"))->isAvailable(), left);
        return left;
    }
    bool bulbLit() const {
        return child<PictureBox>(QStringLiteral("SubItemPic"))->picture().toImage() ==
               child<PictureBox>(QStringLiteral("BulbOnPic"))->picture().toImage();
    }
    void next() { clickButton(QStringLiteral("MoreScrollRight")); }
    void previous() { clickButton(QStringLiteral("MoreScrollLeft")); }
};

TEST_F(ItemDisplayTest, FirstServerAt120VoltsInPounds) {
    clickPalette(0);
    EXPECT_EQ(text("ItemText"), "Calbrant HL9 9-350 KV40");
    EXPECT_EQ(text("PNText"), "64153811");
    EXPECT_EQ(text("AmpsText"), " 10.5 A@120V");
    EXPECT_EQ(text("BtusText"), "5,630 BTU/hr");
    EXPECT_EQ(text("HeightText"), " 8U");
    EXPECT_EQ(text("WidthText"), " 19\"");
    EXPECT_EQ(text("WeightText"), " 91lbs");
    EXPECT_EQ(text("ItemNoText"), "1");
    EXPECT_TRUE(child<QPlainTextEdit>(QStringLiteral("DescText"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("Includes 200-MHz Pentium Pro w/512KB")));
}

TEST_F(ItemDisplayTest, FirstServerAt240VoltsMetric) {
    clickPalette(0);
    action(QStringLiteral("curr120"))->trigger();
    action(QStringLiteral("metric"))->trigger();
    EXPECT_EQ(text("AmpsText"), " 5.25 A@240V");
    EXPECT_EQ(text("WidthText"), "48.26cm");
    EXPECT_EQ(text("WeightText"), "41.36kg");
    EXPECT_EQ(text("BtusText"), "5,630 BTU/hr");
    EXPECT_EQ(text("HeightText"), " 8U");
}

TEST_F(ItemDisplayTest, KindsShowTheirFirstModel) {
    struct Case {
        int kind;
        const char* amps;
        const char* heat;
        bool several;
        int paletteHeight;
    };
    const Case cases[] = {
        {1, " 3 A@120V", "1,300 BTU/hr", true, 610}, {2, " 0 A@120V", "3,608 BTU/hr", true, 450},
        {3, " 0 A@120V", " BTU/hr", false, 720},     {4, " 0 A@120V", " BTU/hr", false, 90},
        {5, " 1 A@120V", "410 BTU/hr", true, 120},   {6, " 2 A@120V", "820 BTU/hr", false, 270},
        {7, " 0 A@120V", " BTU/hr", true, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        clickPalette(c.kind);
        EXPECT_EQ(text("AmpsText"), c.amps);
        EXPECT_EQ(text("BtusText"), c.heat);
        EXPECT_EQ(arrowsAvailable(), c.several);
        EXPECT_EQ(bulbLit(), c.several);
        EXPECT_EQ(palette(c.kind)->twips().height, c.paletteHeight);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(palette(i)->hasBorder(), i == c.kind) << i;
    }
}

TEST_F(ItemDisplayTest, SwitchBoxAt240VoltsHasNoZeroBeforeThePoint) {
    action(QStringLiteral("curr120"))->trigger();
    clickPalette(5);
    EXPECT_EQ(text("AmpsText"), " .5 A@240V");
}

TEST_F(ItemDisplayTest, BrowserWrapsBothWays) {
    struct Case {
        int kind;
        int forwardSteps;  // from the first model
        bool forward;      // then one more step this way
        const char* expectedNumber;
        const char* expectedName;
    };
    const Case cases[] = {
        {0, 11, true, "1", "Calbrant HL9 9-350 KV40"},
        {0, 0, false, "12", "Calbrant NB3 9-350 KV40"},
        {0, 1, false, "1", "Calbrant HL9 9-350 KV40"},
        {2, 3, true, "1", "Orvalt UPS 3100 (120V)"},
        {2, 0, false, "4", "Orvalt UPS 1900 (240V)"},
        {7, 0, false, "4", "1U Filler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " after " + std::to_string(c.forwardSteps));
        clickPalette(c.kind);
        // Back to the first model whatever the last case left; no kind has
        // more than 12 models, so a browser that never gets there fails here.
        for (int step = 0; step < 12 && text("ItemNoText") != "1"; ++step) next();
        ASSERT_EQ(text("ItemNoText"), "1");
        for (int i = 0; i < c.forwardSteps; ++i) next();
        c.forward ? next() : previous();
        EXPECT_EQ(text("ItemNoText"), c.expectedNumber);
        EXPECT_EQ(text("ItemText"), c.expectedName);
    }
}

TEST_F(ItemDisplayTest, SingleModelKindsCannotBeStepped) {
    for (int kind : {3, 4, 6}) {
        SCOPED_TRACE(kind);
        clickPalette(kind);
        EXPECT_FALSE(arrowsAvailable());
        EXPECT_FALSE(bulbLit());
        next();
        EXPECT_EQ(text("ItemNoText"), "1");
        EXPECT_EQ(window->vars().AvailItems[kind][0].SubIndex, 0);
    }
}

TEST_F(ItemDisplayTest, EachKindRemembersItsModel) {
    clickPalette(1);
    next();
    next();
    clickPalette(0);
    next();
    clickPalette(1);
    EXPECT_EQ(text("ItemText"), "Tandro Bay Enclosure");
    EXPECT_EQ(text("ItemNoText"), "3");
    EXPECT_EQ(palette(1)->twips().height, 430);
    EXPECT_EQ(palette(1)->picture().toImage(),
              child<PictureBox>(QStringLiteral("dalvo"))->picture().toImage());
    clickPalette(0);
    EXPECT_EQ(text("ItemNoText"), "2");
}

TEST_F(ItemDisplayTest, ServerPictureFollowsTheModelGroup) {
    clickPalette(0);
    struct Step {
        int model;
        const char* store;
        int height;
    };
    const Step steps[] = {{3, "cpu2", 720}, {4, "cpu1", 720}, {9, "cpu1", 720}, {10, "cpu3", 540}};
    int at = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.model);
        for (; at < s.model; ++at) next();
        EXPECT_EQ(palette(0)->picture().toImage(),
                  child<PictureBox>(QLatin1String(s.store))->picture().toImage());
        EXPECT_EQ(palette(0)->twips().height, s.height);
    }
}

TEST_F(ItemDisplayTest, ArrowsBeforeAnyPaletteClickStepTheServers) {
    next();
    EXPECT_EQ(text("ItemText"), "Calbrant HL9 9-350 KV40E");
    EXPECT_EQ(text("ItemNoText"), "2");
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(palette(i)->hasBorder()) << i;
}

TEST_F(ItemDisplayTest, PublicHandlersActAsClicks) {
    window->ItemPool_Click(2);
    window->MoreScrollRight_Click();
    EXPECT_EQ(text("ItemText"), "Orvalt UPS 3100 (240V)");
    EXPECT_EQ(text("ItemNoText"), "2");
    EXPECT_TRUE(palette(2)->hasBorder());
    EXPECT_FALSE(palette(0)->hasBorder());
}

}  // namespace
