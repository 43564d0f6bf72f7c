#include <QLabel>

#include "rackbuildfixture.h"

namespace {

class EditingTest : public RackBuildTest {
protected:
    void SetUp() override {
        RackBuildTest::SetUp();
        instantMove(true);
    }
    int bordered() const {
        int count = 0;
        for (int p = 0; p < 20; ++p) count += box(p)->hasBorder() ? 1 : 0;
        return count;
    }
    std::vector<PosRec> rackSlots() const {
        const auto& all = window->vars().RackSlots;
        return {all.begin(), all.begin() + shared.RackItemCount};
    }
    std::vector<PosRec> list() const {
        return {shared.ItemList.begin(), shared.ItemList.begin() + shared.ItemListCount};
    }
    QString captionOf(const PosRec& item) const {
        const ItemRec& e = window->vars().AvailItems[item.Kind][item.Sub];
        return QString::fromStdString(e.Name + ", P/N: " + e.PartNo);
    }
    // Every visible box stands 20 twips above the one below it, the lowest on the base.
    void expectStacked(int base) const {
        for (int p = 0; p < shared.RackItemCount; ++p) {
            SCOPED_TRACE(p);
            const TwipsRect r = box(p)->twips();
            EXPECT_EQ(r.left, 6250);
            EXPECT_EQ(r.top + r.height, base);
            EXPECT_TRUE(box(p)->isVisible());
            base = r.top - 20;
        }
        EXPECT_EQ(window->vars().PlaceTop, base);
    }
};

TEST_F(EditingTest, OnlyTheLastClickedBoxShowsABorder) {
    chooseRack(44);
    addAll(std::vector<PosRec>(20, kFiller1U));
    clickBox(17);
    clickBox(3);
    EXPECT_EQ(bordered(), 1);
    EXPECT_TRUE(box(3)->hasBorder());
    EXPECT_EQ(window->vars().SelRackPos, 3);
}

TEST_F(EditingTest, MoveUpInTheMiddleExchangesEverythingOfTheTwoPositions) {
    chooseRack(44);
    addAll({kServer, kUps, kSwitchBox, kDrawer, kKeyboard});
    const std::int16_t amps = window->vars().TotalAmps;
    clickBox(2);
    shared.UnsavedChanges = false;
    clickButton(QStringLiteral("MoveUpButton"));

    const std::vector<PosRec> order = {kServer, kUps, kDrawer, kSwitchBox, kKeyboard};
    EXPECT_EQ(rackSlots(), order);
    EXPECT_EQ(list(), order);
    EXPECT_EQ(caption(2)->text(), captionOf(kDrawer));
    EXPECT_EQ(caption(3)->text(), captionOf(kSwitchBox));
    EXPECT_EQ(box(2)->twips().height, 7 * 90 - 30);
    EXPECT_EQ(box(3)->twips().height, 1 * 90 - 30);
    EXPECT_EQ(box(2)->twips().width, 1035) << "the palette picture's full width";
    EXPECT_EQ(box(2)->accessibleName(), QStringLiteral("Kavel Slide-In Storage Drawer II"));
    EXPECT_EQ(box(3)->accessibleName(), QStringLiteral("4-Port Switch Box"));
    expectStacked(4370);
    EXPECT_EQ(window->vars().SelRackPos, 3);
    EXPECT_TRUE(box(3)->hasBorder());
    EXPECT_EQ(bordered(), 1);
    EXPECT_EQ(window->vars().TotalAmps, amps);
    EXPECT_EQ(shared.RackItemCount, 5);
    EXPECT_TRUE(shared.UnsavedChanges) << "a rearranged rack must not be lost without asking";
}

TEST_F(EditingTest, MovesAtTheEndsOfTheStackDoNothing) {
    chooseRack(44);
    addAll({kServer, kUps, kTape});
    shared.UnsavedChanges = false;
    struct Case {
        const char* name;
        int selected;
        const char* button;
    };
    const Case cases[] = {
        {"down from the bottom", 0, "MoveDnButton"},
        {"up from the top", 2, "MoveUpButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickBox(c.selected);
        const TwipsRect before = box(c.selected)->twips();
        clickButton(QLatin1String(c.button));
        EXPECT_EQ(rackSlots(), (std::vector<PosRec>{kServer, kUps, kTape}));
        EXPECT_EQ(box(c.selected)->twips(), before);
        EXPECT_EQ(window->vars().SelRackPos, c.selected);
    }
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(shared.UnsavedChanges);
}

TEST_F(EditingTest, WithoutAnyClickTheEditCommandsActOnTheBottomItem) {
    chooseRack(44);
    addAll({kServer, kUps, kTape});
    clickButton(QStringLiteral("MoveUpButton"));
    EXPECT_EQ(rackSlots(), (std::vector<PosRec>{kUps, kServer, kTape}));
    EXPECT_TRUE(box(1)->hasBorder());
}

TEST_F(EditingTest, DeleteClosesTheGapAndMovesTheSelectionDown) {
    struct Case {
        const char* name;
        int selected;
        std::vector<PosRec> left;
        int selectedAfter;
    };
    const std::vector<Case> cases = {
        {"bottom of three", 0, {kUps, kTape}, 0},
        {"middle of three", 1, {kServer, kTape}, 0},
        {"top of three", 2, {kServer, kUps}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearRack();
        chooseRack(44);
        addAll({kServer, kUps, kTape});
        // Only a report gives the graphical report's pictures, so only then
        // is there a picture for the Delete to hide.
        action(QStringLiteral("ReportRack"))->trigger();
        ASSERT_FALSE(report()->grpic(2)->isHidden());
        clickBox(c.selected);
        shared.UnsavedChanges = false;
        clickButton(QStringLiteral("DeleteButton"));

        EXPECT_EQ(rackSlots(), c.left);
        EXPECT_EQ(list(), c.left);
        EXPECT_EQ(window->vars().ItemsAdded, 2);
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(caption(p)->text(), captionOf(c.left[p])) << p;
            EXPECT_EQ(box(p)->accessibleName(),
                      QString::fromStdString(
                          window->vars().AvailItems[c.left[p].Kind][c.left[p].Sub].Name))
                << p;
        }
        EXPECT_FALSE(box(2)->isVisible());
        EXPECT_TRUE(box(2)->accessibleName().isEmpty());
        EXPECT_TRUE(caption(2)->isHidden());
        EXPECT_TRUE(report()->grpic(2)->isHidden());
        expectStacked(4370);
        EXPECT_EQ(window->vars().SelRackPos, c.selectedAfter);
        EXPECT_TRUE(box(c.selectedAfter)->hasBorder());
        EXPECT_TRUE(shared.UnsavedChanges);
        shared.UnsavedChanges = false;
    }
}

TEST_F(EditingTest, DeleteOfTheLastItemBringsEveryTotalBackToZero) {
    chooseRack(44);
    addAll({kServer5A, kServer});
    EXPECT_EQ(text("AmpsTextTot"), " 16 A@120V");
    clickBox(1);
    clickButton(QStringLiteral("DeleteButton"));
    EXPECT_EQ(text("AmpsTextTot"), " 5 A@120V") << "what reopening the saved rack would show";
    clickButton(QStringLiteral("DeleteButton"));
    EXPECT_EQ(text("AmpsTextTot"), " 0 A@120V");
    EXPECT_EQ(text("BtusTextTot"), " BTU/hr");
    EXPECT_EQ(text("HeightTextTot"), " 0U");
    EXPECT_EQ(text("WeightTextTot"), " 0 lbs");
    EXPECT_EQ(shared.FreeU, 44);
    EXPECT_TRUE(box(0)->hasBorder()) << "the border stays on the hidden box 0";
    EXPECT_FALSE(box(0)->isVisible());
}

TEST_F(EditingTest, DeleteInAFullRackLetsOneMoreIn) {
    chooseRack(44);
    addAll(std::vector<PosRec>(19, kFiller1U));
    add(kSwitchBox.Kind);
    clickBox(4);
    clickButton(QStringLiteral("DeleteButton"));
    EXPECT_EQ(rackSlots().back(), kSwitchBox);
    EXPECT_FALSE(box(19)->isVisible());
    EXPECT_TRUE(caption(19)->isHidden());
    add(kTape.Kind);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(shared.RackItemCount, 20);
    EXPECT_TRUE(box(19)->isVisible());
}

TEST_F(EditingTest, DeleteOnAnEmptyRackOnlyExplains) {
    clickButton(QStringLiteral("DeleteButton"));
    chooseRack(24);
    clickButton(QStringLiteral("DeleteButton"));
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.text,
                  QStringLiteral("There is no Rack or the Rack is empty.  If you're trying "
                                 "to delete the rack, please use the CLEAR command from "
                                 "RACK menu."));
        EXPECT_EQ(shown.title, QStringLiteral("Cannot delete this item"));
        EXPECT_EQ(shown.kind, (MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation}));
    }
    EXPECT_EQ(window->vars().SelRackPos, 0);
}

TEST_F(EditingTest, ASelectionBeyondTheRackNamesNothingToEdit) {
    chooseRack(44);
    addAll({kServer, kUps, kTape, kKeyboard});
    clickBox(3);
    clearRack();
    chooseRack(44);
    addAll({kServer, kUps});
    for (const char* button : {"MoveUpButton", "MoveDnButton", "DeleteButton"}) {
        clickButton(QLatin1String(button));
    }
    EXPECT_EQ(rackSlots(), (std::vector<PosRec>{kServer, kUps}));
    EXPECT_EQ(window->vars().TotalU, 13);
    EXPECT_EQ(window->vars().SelRackPos, 3);
    EXPECT_EQ(boxes.shown().size(), 1u) << "only the clear question";
}

}  // namespace
