/*
 * Exercises the Options menu. Each toggle flips its check mark and its state field together; the
 * unit and voltage toggles redraw both the shown item and the totals; a direct call to the
 * instant-move handler keeps the mark in step; and autoplace answers every trigger with a notice.
 * The tests drive the window through its menu actions and palette clicks and read the results back
 * through the fixture's text and state helpers.
 */
#include <vector>

#include "rackmainfixture.h"

namespace {

using OptionsTest = RackMainTest;

TEST_F(OptionsTest, TotalsStayEmptyUntilAUnitOrVoltageToggle) {
    // A palette click alone leaves the totals blank.
    clickPalette(0);
    EXPECT_EQ(text("AmpsTextTot"), "");
    // Current120 starts true, so this trigger switches to 240 V, and the first redraw fills all
    // four totals.
    action(QStringLiteral("curr120"))->trigger();
    EXPECT_EQ(text("AmpsTextTot"), " 0 A@240V");
    EXPECT_EQ(text("BtusTextTot"), " BTU/hr");
    EXPECT_EQ(text("HeightTextTot"), " 0U");
    EXPECT_EQ(text("WeightTextTot"), " 0 lbs");
    action(QStringLiteral("metric"))->trigger();
    // Metric weight prints as "0.0 kg" with no leading space, unlike the " 0 lbs" form.
    EXPECT_EQ(text("WeightTextTot"), "0.0 kg");
    EXPECT_EQ(text("AmpsTextTot"), " 0 A@240V");
}

TEST_F(OptionsTest, ToggleBeforeAnyPaletteClickShowsTheCurrentServer) {
    action(QStringLiteral("metric"))->trigger();
    // Without any palette click, the redraw still shows kind 0's first model in the attribute
    // boxes.
    EXPECT_EQ(text("ItemText"), "Calbrant HL9 9-350 KV40");
    EXPECT_EQ(text("WeightText"), "41.36kg");
    EXPECT_EQ(text("WeightTextTot"), "0.0 kg");
    // Redrawing sets no selection.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(palette(i)->hasBorder()) << i;
}

// Each of the two display options, toggled alone, redraws the item shown and
// the totals, so the two never disagree on the unit or the voltage.
TEST_F(OptionsTest, UnitOrVoltageToggleAloneRedrawsItemAndTotals) {
    // For each box, toggled is its text after the first trigger and restored is its text after the
    // second.
    struct Shown {
        const char* box;
        const char* toggled;
        const char* restored;
    };
    struct Case {
        const char* item;
        std::vector<Shown> boxes;
    };
    // Worked values: 10.5 A at 120 V halves to 5.25 A at 240 V; 19 inches × 2.54 gives 48.26 cm;
    // 91 lbs ÷ 2.2 gives 41.36 kg.
    const Case cases[] = {
        {"curr120",
         {{"AmpsText", " 5.25 A@240V", " 10.5 A@120V"}, {"AmpsTextTot", " 0 A@240V", " 0 A@120V"}}},
        {"metric",
         {{"WidthText", "48.26cm", " 19\""},
          {"WeightText", "41.36kg", " 91lbs"},
          {"WeightTextTot", "0.0 kg", " 0 lbs"}}},
    };
    clickPalette(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        action(QLatin1String(c.item))->trigger();
        for (const Shown& b : c.boxes) EXPECT_EQ(text(QLatin1String(b.box)), b.toggled) << b.box;
        // A second trigger must bring every box back to its original format, not just flip the
        // state field.
        action(QLatin1String(c.item))->trigger();
        for (const Shown& b : c.boxes) EXPECT_EQ(text(QLatin1String(b.box)), b.restored) << b.box;
    }
}

TEST_F(OptionsTest, EachOptionFlipsItsCheckMarkAndValue) {
    struct Case {
        const char* item;
        // A pointer to member, so one loop can read and check any of the five bool options in the
        // state struct.
        bool RackMainState::*option;
    };
    const Case cases[] = {
        {"instant", &RackMainState::InstantMove}, {"metric", &RackMainState::MetricUnits},
        {"curr120", &RackMainState::Current120},  {"AMP", &RackMainState::UpsWarning},
        {"autoplace", &RackMainState::AutoPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = action(QLatin1String(c.item));
        // Reading the value first keeps the check independent of each option's starting value.
        const bool before = window->vars().*c.option;
        EXPECT_EQ(item->isChecked(), before);
        item->trigger();
        EXPECT_EQ(window->vars().*c.option, !before);
        EXPECT_EQ(item->isChecked(), !before);
        item->trigger();
        EXPECT_EQ(window->vars().*c.option, before);
        EXPECT_EQ(item->isChecked(), before);
    }
}

// Calling the slot directly bypasses QAction's own toggling, yet the check mark must still follow
// InstantMove on each call.
TEST_F(OptionsTest, InstantMoveCalledFromCodeKeepsItsMark) {
    window->instant_Click();
    EXPECT_TRUE(window->vars().InstantMove);
    EXPECT_TRUE(action(QStringLiteral("instant"))->isChecked());
    window->instant_Click();
    EXPECT_FALSE(action(QStringLiteral("instant"))->isChecked());
}

// The first trigger clears AutoPlace's mark and shows one notice; the second restores the mark and
// shows another, giving two notices in all.
TEST_F(OptionsTest, AutoplaceFlipsThenAnswersWithTheNotice) {
    action(QStringLiteral("autoplace"))->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto& box = boxes.shown().front();
    EXPECT_EQ(box.text, QStringLiteral("Sorry, this function is still under construction."));
    EXPECT_EQ(box.title, QStringLiteral("STACKWRIGHT"));
    // A default-built MsgBoxKind is expected: the notice gets no explicit button or icon choice.
    EXPECT_EQ(box.kind, MsgBoxKind{});
    EXPECT_FALSE(action(QStringLiteral("autoplace"))->isChecked());
    action(QStringLiteral("autoplace"))->trigger();
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(action(QStringLiteral("autoplace"))->isChecked());
}

}  // namespace
