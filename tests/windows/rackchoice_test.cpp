/*
 * Covers choosing, re-choosing and clearing a rack. Choosing draws the rack picture, sets the
 * placing base and locks the other options; the loader's call-then-set path is checked against a
 * user click; screen readers see the options as radio buttons at each step; Clear Rack asks about
 * unsaved work and resets the rack but keeps the free-unit count and the rack type. The base
 * values checked here are the ones placing_test builds on.
 */
#include <functional>

#include <QAccessible>
#include <QLineEdit>

#include "platform/panel3d.h"
#include "rackbuildfixture.h"

namespace {

using RackChoiceTest = RackBuildTest;

TEST_F(RackChoiceTest, ChoosingARackShowsItsDrawingAndSetsTheBase) {
    struct Case {
        int sizeU;
        const char* chosen;
        TwipsRect rackPic;
        const char* store;
        std::int16_t placeLeft, placeTop;
    };
    // 24U: rack drawn from top 2100 with height 2505 and base {6275, 4330}; 44U: top 390, height
    // 4215 and base {6250, 4370}.
    const Case cases[] = {
        {24, "Rack24", {6150, 2100, 1245, 2505}, "Pic24URack", 6275, 4330},
        {44, "Rack44", {6150, 390, 1245, 4215}, "Pic44URack", 6250, 4370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeU);
        // Calling the clear handler directly returns to "no rack" before each case.
        window->RackClear_Click();
        chooseRack(c.sizeU);
        PictureBox* rackPic = child<PictureBox>(QStringLiteral("RackPic"));
        EXPECT_TRUE(rackPic->isVisible());
        EXPECT_EQ(rackPic->twips(), c.rackPic);
        // 2100 + 2505 = 390 + 4215 = 4605, so both drawings end at the same line.
        EXPECT_EQ(rackPic->twips().top + rackPic->twips().height, 4605) << "both end alike";
        EXPECT_EQ(rackPic->picture().toImage(),
                  child<PictureBox>(QLatin1String(c.store))->picture().toImage());
        EXPECT_EQ(window->vars().PlaceLeft, c.placeLeft);
        EXPECT_EQ(window->vars().PlaceTop, c.placeTop);
        EXPECT_TRUE(window->vars().RackChosen);
        EXPECT_EQ(shared.RackSizeU, c.sizeU);
        EXPECT_EQ(shared.FreeU, c.sizeU);
        EXPECT_EQ(shared.RackType, c.sizeU);
        // Only the chosen option is checked and enabled; the other two are disabled until a clear.
        for (const char* name : {"NoRack", "Rack24", "Rack44"}) {
            const bool chosen = QLatin1String(name) == QLatin1String(c.chosen);
            EXPECT_EQ(option(name)->isChecked(), chosen) << name;
            EXPECT_EQ(option(name)->isEnabled(), chosen) << name << " usable";
        }
    }
}

// Calling Rack44_Click first leaves no option checked; setting the option afterwards must give the
// same state as one user click.
TEST_F(RackChoiceTest, TheLoadersCallThenSelectionEqualsOneUserChoice) {
    window->Rack44_Click();
    EXPECT_FALSE(option("NoRack")->isChecked()) << "deselected before the option is set";
    option("Rack44")->setValue(true);
    EXPECT_TRUE(option("Rack44")->isChecked());
    EXPECT_FALSE(option("NoRack")->isEnabled());
    EXPECT_FALSE(option("Rack24")->isEnabled());
    // 4370 is the same 44U base a user click gives.
    EXPECT_EQ(window->vars().PlaceTop, 4370);
    EXPECT_EQ(shared.FreeU, 44);
}

TEST_F(RackChoiceTest, ScreenReadersMeetTheRackOptionsAsRadioButtons) {
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"at start", [] {}},
        {"none selected while the loader chooses", [this] { window->Rack44_Click(); }},
        {"chosen by the loader", [this] { option("Rack44")->setValue(true); }},
        {"cleared", [this] { clearRack(); }},
        {"chosen by a click", [this] { chooseRack(24); }},
    };
    const struct {
        const char* option;
        const char* name;
    } options[] = {{"NoRack", "No rack"}, {"Rack24", "24U rack"}, {"Rack44", "44U rack"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        for (const auto& o : options) {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(option(o.option));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->role(), QAccessible::RadioButton) << o.option;
            EXPECT_EQ(button->text(QAccessible::Name), QLatin1String(o.name));
            // The checked state a screen reader sees must match the button at every step,
            // including the one where none is checked.
            EXPECT_EQ(button->state().checked, option(o.option)->isChecked()) << o.option;
        }
    }
    EXPECT_TRUE(option("Rack24")->isChecked());
    EXPECT_FALSE(option("NoRack")->isChecked());
    EXPECT_FALSE(option("Rack44")->isChecked());
}

TEST_F(RackChoiceTest, AClickOnTheChosenOptionLeavesAFilledRackAlone) {
    chooseRack(44);
    addAll({kServer, kServer});
    const std::int16_t placeTop = window->vars().PlaceTop;
    // Clicking the already chosen size again must not reset the base or free units.
    chooseRack(44);
    // 44 − 2 × 8 = 28.
    EXPECT_EQ(shared.FreeU, 28);
    EXPECT_EQ(window->vars().PlaceTop, placeTop);
    EXPECT_TRUE(option("Rack44")->isChecked());
}

TEST_F(RackChoiceTest, ClearRackAnsweredNoChangesNothing) {
    chooseRack(44);
    add(kServer.Kind);
    // queueAnswer supplies the reply to the next message box, here No.
    boxes.queueAnswer(MsgAnswer::No);
    action(QStringLiteral("RackClear"))->trigger();

    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto& question = boxes.shown()[0];
    EXPECT_EQ(
        question.text,
        QStringLiteral("Your rack contains unsaved work.  Are you sure you want to clear it?"));
    EXPECT_EQ(question.title, QStringLiteral("Rack has been modified"));
    // The question has Yes and No buttons with No as the default.
    EXPECT_EQ(question.kind,
              (MsgBoxKind{MsgButtons::YesNo, MsgIcon::Exclamation, MsgDefault::Second}));
    EXPECT_EQ(shared.ClearAnswer, "NO");
    EXPECT_EQ(shared.RackItemCount, 1);
    EXPECT_TRUE(box(0)->isVisible());
    EXPECT_EQ(text("HeightTextTot"), " 8U");
    EXPECT_TRUE(shared.UnsavedChanges);
}

TEST_F(RackChoiceTest, ClearRackEmptiesTheRackButKeepsFreeUnitsAndType) {
    chooseRack(44);
    // 8 + 8 + 8 + 5 + 1 = 30U.
    addAll({kServer, kServer, kServer, kUps, kFiller1U});  // 30U
    action(QStringLiteral("metric"))->trigger();
    action(QStringLiteral("curr120"))->trigger();
    child<Panel3D>(QStringLiteral("SSPanel1"))->setCaption(QStringLiteral("/tmp/rack.skw"));
    boxes.queueAnswer(MsgAnswer::Yes);
    action(QStringLiteral("RackClear"))->trigger();

    EXPECT_EQ(shared.ClearAnswer, "YES");
    for (const char* total : {"AmpsTextTot", "BtusTextTot", "HeightTextTot", "WeightTextTot"}) {
        // Cleared totals read "0" with no leading space or unit, unlike the " 0U" form used by
        // redraws.
        EXPECT_EQ(text(QLatin1String(total)), "0") << total;
    }
    // 44 − 30 = 14: the free-unit count and the rack type survive the clear while RackSizeU
    // returns to 0.
    EXPECT_EQ(shared.FreeU, 14);
    EXPECT_EQ(shared.RackType, 44);
    EXPECT_EQ(shared.RackSizeU, 0);
    EXPECT_EQ(shared.RackItemCount + shared.ItemListCount + window->vars().ItemsAdded, 0);
    EXPECT_FALSE(shared.UnsavedChanges);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(box(p)->isVisible());
        EXPECT_TRUE(caption(p)->isHidden());
        EXPECT_TRUE(caption(p)->text().isEmpty());
        EXPECT_TRUE(report()->grpic(p)->isHidden());
    }
    EXPECT_TRUE(child<Panel3D>(QStringLiteral("SSPanel1"))->caption().isEmpty());
    EXPECT_TRUE(option("NoRack")->isChecked());
    for (const char* name : {"NoRack", "Rack24", "Rack44"}) {
        EXPECT_TRUE(option(name)->isEnabled()) << name;
    }
    PictureBox* rackPic = child<PictureBox>(QStringLiteral("RackPic"));
    EXPECT_FALSE(rackPic->isVisible());
    // RackPic goes back to the 44U drawing's top of 390, the value it has at start-up.
    EXPECT_EQ(rackPic->twips().top, 390);
    EXPECT_TRUE(window->vars().MetricUnits) << "options stay";
}

// With nothing unsaved, the clear asks nothing yet still records "YES" and resets to no rack.
TEST_F(RackChoiceTest, ClearRackWithNothingUnsavedAsksNothing) {
    window->RackClear_Click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(shared.ClearAnswer, "YES");
    EXPECT_TRUE(option("NoRack")->isChecked());
    EXPECT_EQ(text("AmpsTextTot"), "0");
}

TEST_F(RackChoiceTest, AfterClearTheOtherSizeStacksFromItsOwnBase) {
    chooseRack(44);
    add(kServer.Kind);
    clearRack();
    chooseRack(24);
    add(kFiller1U.Kind, kFiller1U.Sub);
    const TwipsRect placed = box(0)->twips();
    // 6275 and 4330 are the 24U base, not the 44U one left over from before the clear.
    EXPECT_EQ(placed.left, 6275);
    EXPECT_EQ(placed.top + placed.height, 4330);
}

TEST_F(RackChoiceTest, RedrawStacksTheBoxesFromTheBase) {
    chooseRack(44);
    addAll({kServer, kDrawer, kSwitchBox, kFiller1U});
    clickBox(3);
    clickButton(QStringLiteral("DeleteButton"));

    // After deleting slot 3: server 4370 − 700 = 3670; drawer 3650 − 590 = 3060; switch box 3040 −
    // 70 = 2970; the next base is 2970 − 20 = 2950.
    const int tops[] = {3670, 3060, 2970};
    const int heights[] = {700, 590, 70};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(box(p)->twips(), (TwipsRect{6250, tops[p], 1015, heights[p]}));
    }
    EXPECT_EQ(window->vars().PlaceTop, 2950);
}

}  // namespace
