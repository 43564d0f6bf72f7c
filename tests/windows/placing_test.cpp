/*
 * Places items into a chosen rack through double clicks on the palette, as a user would, and
 * checks where each box lands, the animated flight and its yield count, the report window's
 * captions, the refusal messages, and that controls used mid-flight cannot disturb the item in
 * flight. Most tests turn on instant move to skip the flight. The yielder hook, directly or
 * through atYield, observes or interrupts the flight at each yield.
 */
#include <QLabel>

#include "rackbuildfixture.h"

namespace {

using PlacingTest = RackBuildTest;

TEST_F(PlacingTest, AServerFliesIntoAnEmpty44URack) {
    chooseRack(44);
    showModel(kServer.Kind, kServer.Sub);
    PictureBox* movepic = child<PictureBox>(QStringLiteral("movepic"));
    std::vector<TwipsRect> flight;
    // The hook runs at each yield of the flight and records the moving picture's rectangle there.
    yielder.setHook([&] { flight.push_back(movepic->twips()); });
    QTest::mouseDClick(palette(0), Qt::LeftButton);
    yielder.setHook({});

    // The flight takes 76 yields, split as 49 + 27: the first frame is the palette picture's own
    // rectangle, the 49th (index 48) has left 6294, and the last ends at {6422, 3778}.
    ASSERT_EQ(flight.size(), 49u + 27u);
    EXPECT_EQ(flight.front(), (TwipsRect{150, 450, 1035, 720}));
    EXPECT_EQ(flight[48].left, 6294);
    EXPECT_EQ(flight.back(), (TwipsRect{6422, 3778, 1035, 720}));
    EXPECT_FALSE(movepic->isVisible());
    EXPECT_TRUE(box(0)->isVisible());
    // 44U base: left 6250 and top 4370; the server's box is 700 high, so its top is 4370 − 700 =
    // 3670, and it is 1015 wide against the palette's 1035.
    EXPECT_EQ(box(0)->twips(), (TwipsRect{6250, 3670, 1015, 700}));
    EXPECT_FALSE(box(0)->hasBorder());
    // The next base sits 20 above the box: 3670 − 20 = 3650.
    EXPECT_EQ(window->vars().PlaceTop, 3650);
    // Compared as images, so the slot must show the same pixels as the palette picture it came
    // from.
    EXPECT_EQ(box(0)->picture().toImage(), palette(0)->picture().toImage());
    EXPECT_EQ(box(0)->accessibleName(), QStringLiteral("Calbrant HL9 9-350 KV40"));
}

TEST_F(PlacingTest, InstantMovePlacesWithoutAFlight) {
    instantMove(true);
    chooseRack(44);
    // A no-op action at yield 1 is used only to zero the counter and count yields; a count of 0
    // afterwards proves there was no flight.
    atYield(1, [] {});
    add(kServer.Kind);
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(box(0)->twips(), (TwipsRect{6250, 3670, 1015, 700}));
    EXPECT_FALSE(child<PictureBox>(QStringLiteral("movepic"))->isVisible());
}

// The report window exists only after the first item is added, and it is created hidden.
TEST_F(PlacingTest, TheFirstItemLoadsTheReportWindowHiddenWithItsCaption) {
    chooseRack(24);
    EXPECT_EQ(report(), nullptr);
    add(kSwitchBox.Kind, 1);
    ASSERT_NE(report(), nullptr);
    EXPECT_FALSE(report()->isVisible());
    // Caption 0 joins the model's name and part number; caption 1 stays hidden because only one
    // item was placed.
    EXPECT_EQ(caption(0)->text(), QStringLiteral("8-Port Switch Box, P/N: 64180052-08"));
    EXPECT_FALSE(caption(0)->isHidden());
    EXPECT_TRUE(caption(1)->isHidden());
    EXPECT_EQ(text("HeightTextTot"), " 1U");
    EXPECT_EQ(text("AmpsTextTot"), " 1 A@120V");
}

TEST_F(PlacingTest, RefusalsShowTheirMessagesAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        PosRec item;
        const char* text;
        const char* title;
    };
    // Worked numbers: "no room" fills 5 × 8U = 40U of 44, leaving 4U for an 8U server; in "20
    // items", 20 × 1U in a 24U rack also leaves only 4U, so the item-count refusal must be checked
    // first.
    const std::vector<Case> cases = {
        {"no rack", [] {}, kFiller1U,
         "You haven't selected a rack yet. Please select a Rack type (24U or 44U)",
         "QNL Stackwright"},
        {"no room",
         [this] {
             chooseRack(44);
             addAll({kServer, kServer, kServer, kServer, kServer5A});
         },
         kServer,
         "Your rack does not have enough free space to add this component.  The item you're "
         "attempting to add is  8U's high, but you have only  4U's available.  Please delete one "
         "or more components before adding this one.",
         "Not Enough Room"},
        {"20 items comes before no room",
         [this] {
             chooseRack(24);
             addAll(std::vector<PosRec>(20, kFiller1U));
         },
         kServer, " Can NOT add more items !", "QNL Stackwright"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a cleared rack with instant move on, so set-up additions need no
        // flight.
        instantMove(true);
        c.setUp();
        // Set-up additions mark the rack unsaved; resetting the flag here shows whether the
        // refused add alone sets it again.
        shared.UnsavedChanges = false;
        // RackItemCount, ItemListCount and ItemsAdded must all stay at this value after the
        // refusal.
        const std::int16_t count = shared.RackItemCount;
        boxes.clear();
        add(c.item.Kind, c.item.Sub);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QLatin1String(c.text));
        EXPECT_EQ(boxes.shown()[0].title, QLatin1String(c.title));
        EXPECT_EQ(boxes.shown()[0].kind, (MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation}));
        EXPECT_EQ(shared.RackItemCount, count);
        EXPECT_EQ(shared.ItemListCount, count);
        EXPECT_EQ(window->vars().ItemsAdded, count);
        EXPECT_FALSE(shared.UnsavedChanges);
        // Clearing here keeps the rows independent; clearRack answers Yes if the rack is marked
        // unsaved.
        clearRack();
    }
}

TEST_F(PlacingTest, AnItemThatFillsTheRackExactlyIsTaken) {
    instantMove(true);
    chooseRack(44);
    // 4 × 8 + 8 + 3 + 1 = 44, so the last 1U item fits with FreeU reaching exactly 0 and no
    // message.
    addAll({kServer, kServer, kServer, kServer, kMonitor, kFiller3U, kFiller1U});
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(shared.FreeU, 0);
    EXPECT_EQ(window->vars().TotalU, 44);
}

TEST_F(PlacingTest, CurrentIsRoundedAfterEveryItem) {
    instantMove(true);
    chooseRack(44);
    // One 10.5 A server shows as 10.
    add(kServer.Kind);
    EXPECT_EQ(text("AmpsTextTot"), " 10 A@120V");
    // After a second server the test expects 20, not the 21 an unrounded sum would give, so the
    // total is rounded after each add.
    add(kServer.Kind);
    EXPECT_EQ(text("AmpsTextTot"), " 20 A@120V");
}

TEST_F(PlacingTest, ASwitchBoxTakesAThinnerBoxAndTheNextStandsTwentyAbove) {
    instantMove(true);
    chooseRack(44);
    add(kSwitchBox.Kind);
    // A switch box's box is 70 high: 4370 − 70 = 4300, and the next base is 4300 − 20 = 4280.
    EXPECT_EQ(box(0)->twips(), (TwipsRect{6250, 4300, 1015, 70}));
    EXPECT_EQ(window->vars().PlaceTop, 4280);
    add(kFiller1U.Kind, kFiller1U.Sub);
    // The next item's bottom edge rests on that new base.
    EXPECT_EQ(box(1)->twips().top + box(1)->twips().height, 4280);
}

TEST_F(PlacingTest, ADoubleClickOrAnArrowDuringTheFlightChangesNotTheFlyingItem) {
    chooseRack(44);
    showModel(kServer.Kind, kServer.Sub);
    // At yield 5, more double clicks, a palette click and an arrow click arrive mid-flight.
    atYield(5, [this] {
        QTest::mouseDClick(palette(0), Qt::LeftButton);
        QTest::mouseDClick(palette(7), Qt::LeftButton);
        clickPalette(0);
        clickButton(QStringLiteral("MoreScrollRight"));
    });
    QTest::mouseDClick(palette(0), Qt::LeftButton);
    yielder.setHook({});

    // 76 is the full 49 + 27 of an undisturbed flight, and only one item ends up added.
    EXPECT_EQ(yields, 76) << "the running placing ended normally";
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(window->vars().ItemsAdded, 1);
    EXPECT_EQ(shared.RackItemCount, 1);
    EXPECT_EQ(shared.ItemListCount, 1);
    EXPECT_EQ(shared.ItemList[0], kServer);
    EXPECT_EQ(window->vars().RackSlots[0], kServer);
    EXPECT_TRUE(caption(1)->isHidden());
    EXPECT_EQ(window->vars().PlaceTop, 3650);
    // The palette click and the arrow still work during the flight, stepping the shown model to
    // number 2, while the flying server stays as it was.
    EXPECT_EQ(text("ItemNoText"), "2") << "the arrow still stepped the shown model";
}

TEST_F(PlacingTest, RackCommandsDuringTheFlightDoNothing) {
    instantMove(true);
    chooseRack(44);
    // Two items are placed instantly, then instant move is turned off so that the third add flies
    // and its yields can be hooked.
    addAll({kServer, kUps});
    instantMove(false);
    // Selects slot 1; SelRackPos must still be 1 after the ignored clicks below.
    clickBox(1);
    showModel(kFiller1U.Kind, kFiller1U.Sub);
    // At yield 3, clear, delete, move down, move up, a click on another slot and a rack option
    // click are all tried; none may act.
    atYield(3, [this] {
        action(QStringLiteral("RackClear"))->trigger();
        clickButton(QStringLiteral("DeleteButton"));
        clickButton(QStringLiteral("MoveDnButton"));
        clickButton(QStringLiteral("MoveUpButton"));
        clickBox(0);
        QTest::mouseClick(option("Rack44"), Qt::LeftButton);
    });
    QTest::mouseDClick(palette(kFiller1U.Kind), Qt::LeftButton);
    yielder.setHook({});

    // Even Clear Rack must not ask its unsaved-work question during the flight.
    EXPECT_TRUE(boxes.shown().empty()) << "not even the clear question";
    EXPECT_EQ(shared.RackItemCount, 3);
    EXPECT_EQ(shared.ItemListCount, 3);
    EXPECT_EQ(window->vars().ItemsAdded, 3);
    const PosRec expected[] = {kServer, kUps, kFiller1U};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(window->vars().RackSlots[p], expected[p]) << p;
        EXPECT_EQ(shared.ItemList[p], expected[p]) << p;
        EXPECT_TRUE(box(p)->isVisible()) << p;
        EXPECT_FALSE(caption(p)->isHidden()) << p;
    }
    EXPECT_EQ(window->vars().SelRackPos, 1);
    // 8U + 5U + 1U = 14U used, leaving 44 − 14 = 30 free.
    EXPECT_EQ(window->vars().TotalU, 14);
    EXPECT_EQ(shared.FreeU, 30);
    EXPECT_EQ(shared.RackSizeU, 44);
    EXPECT_EQ(text("HeightTextTot"), " 14U");
}

// A clicked box gains a border; a box placed after a clear starts without one.
TEST_F(PlacingTest, ANewBoxHasNoBorderEvenIfItHadOneBeforeAClear) {
    instantMove(true);
    chooseRack(44);
    add(kServer.Kind);
    clickBox(0);
    EXPECT_TRUE(box(0)->hasBorder());
    clearRack();
    chooseRack(24);
    add(kTape.Kind);
    EXPECT_FALSE(box(0)->hasBorder());
}

}  // namespace
