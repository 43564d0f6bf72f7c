#include <vector>

#include <gtest/gtest.h>

#include "rackbuild/rackmodel.h"

namespace {

class RackModelTest : public ::testing::Test {
protected:
    RackModelTest() { fillCatalogue(vars.AvailItems); }

    void showModel(int kind, int model) {
        vars.AvailItems[kind][0].SubIndex = static_cast<std::int16_t>(model);
    }
    // What the add command and the placing routine do to the model, in order.
    void add(int kind, int model) {
        showModel(kind, model);
        ASSERT_EQ(rack.addRefusal(kind), AddRefusal::None);
        rack.countAccepted();
        const int position = rack.beginPlacing(kind, rack.shownModel(kind));
        ASSERT_GE(position, 0);
        rack.finishPlacing(position);
        rack.appendToList(kind, static_cast<std::int16_t>(model));
    }
    std::vector<std::int16_t> ampsAfterEachAdd(const std::vector<PosRec>& items) {
        std::vector<std::int16_t> totals;
        for (const PosRec& item : items) {
            add(item.Kind, item.Sub);
            totals.push_back(vars.TotalAmps);
        }
        return totals;
    }

    ProgramState shared;
    RackMainState vars;
    RackModel rack{shared, vars};
};

constexpr PosRec kServer105{0, 0};  // 10.5 A, 8U, 91 lbs, 5630 BTU/hr
constexpr PosRec kServer5{0, 4};    // 5 A, 8U
constexpr PosRec kServer12{0, 2};   // 12 A, 8U
constexpr PosRec kUps3U{2, 2};      // 0 A, 3U
constexpr PosRec kFiller1U{7, 3};   // 1U
constexpr PosRec kFiller8U{7, 0};   // 8U
constexpr PosRec kKeyboard{4, 0};   // 1U
constexpr PosRec kSwitchBox{5, 0};  // 1 A, 1U

TEST_F(RackModelTest, RefusalsComeInTheirOrder) {
    struct Case {
        const char* name;
        bool rackChosen;
        std::int16_t rackSizeU, totalU, itemsAdded;
        PosRec item;
        AddRefusal expected;
    };
    const std::vector<Case> cases = {
        {"no rack", false, 0, 0, 0, kFiller1U, AddRefusal::NoRack},
        {"20 items before no room", true, 44, 44, 20, kFiller1U, AddRefusal::RackFull},
        {"20 items before no rack", false, 0, 0, 20, kFiller1U, AddRefusal::RackFull},
        {"no room", true, 44, 40, 19, kFiller8U, AddRefusal::NoRoom},
        {"fills the rack exactly", true, 44, 43, 19, kFiller1U, AddRefusal::None},
        {"24U rack too small", true, 24, 17, 2, kServer105, AddRefusal::NoRoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vars.RackChosen = c.rackChosen;
        shared.RackSizeU = c.rackSizeU;
        vars.TotalU = c.totalU;
        vars.ItemsAdded = c.itemsAdded;
        showModel(c.item.Kind, c.item.Sub);
        EXPECT_EQ(rack.addRefusal(c.item.Kind), c.expected);
    }
}

TEST_F(RackModelTest, PlacingKeepsSlotsListCountersAndTotalsInStep) {
    rack.chooseRack(44);
    add(kServer105.Kind, kServer105.Sub);
    add(kUps3U.Kind, kUps3U.Sub);

    EXPECT_EQ(vars.ItemsAdded, 2);
    EXPECT_EQ(shared.RackItemCount, 2);
    EXPECT_EQ(shared.ItemListCount, 2);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(vars.RackSlots[p], shared.ItemList[p]) << p;
    EXPECT_EQ(vars.RackSlots[1], kUps3U);
    EXPECT_EQ(vars.TotalU, 11);
    EXPECT_EQ(vars.TotalWeight, 152);
    EXPECT_EQ(vars.TotalHeat, 9238);
    EXPECT_EQ(vars.TotalAmps, 10);
    EXPECT_EQ(shared.FreeU, 33);
    EXPECT_TRUE(shared.UnsavedChanges);
    EXPECT_FALSE(vars.PlacingBusy);
}

TEST_F(RackModelTest, CurrentIsRoundedHalfToEvenAfterEveryItem) {
    rack.chooseRack(44);
    EXPECT_EQ(ampsAfterEachAdd({kServer105, kServer105}), (std::vector<std::int16_t>{10, 20}));

    rack.clear();
    rack.chooseRack(44);
    // 11 then 21.5 rounds to the even 22.
    EXPECT_EQ(ampsAfterEachAdd({kServer5, kServer5, kSwitchBox, kServer105}),
              (std::vector<std::int16_t>{5, 10, 11, 22}));
}

TEST_F(RackModelTest, ASecondPlacingIsRefusedButStillMarksTheRackChanged) {
    rack.chooseRack(24);
    ASSERT_EQ(rack.beginPlacing(0, 0), 0);
    shared.UnsavedChanges = false;
    EXPECT_EQ(rack.beginPlacing(7, 3), -1);
    EXPECT_TRUE(shared.UnsavedChanges);
    EXPECT_EQ(vars.RackSlots[0], (PosRec{0, 0})) << "the flying item keeps its position";
}

TEST_F(RackModelTest, DeleteLeavesTheCurrentThatReopeningWouldShow) {
    rack.chooseRack(44);
    EXPECT_EQ(ampsAfterEachAdd({kServer5, kServer105}), (std::vector<std::int16_t>{5, 16}));
    shared.UnsavedChanges = false;

    rack.remove(1);
    EXPECT_EQ(vars.TotalAmps, 5) << "not 6, the remainder of the earlier rounding";
    EXPECT_TRUE(shared.UnsavedChanges);
    rack.remove(0);
    EXPECT_EQ(vars.TotalAmps, 0);
    EXPECT_EQ(vars.TotalU, 0);
    EXPECT_EQ(vars.TotalWeight, 0);
    EXPECT_EQ(vars.TotalHeat, 0);
    EXPECT_EQ(shared.FreeU, 44);
}

TEST_F(RackModelTest, DeleteClosesTheGapFromTheBottom) {
    rack.chooseRack(44);
    for (const PosRec& item : {kServer105, kUps3U, kKeyboard}) add(item.Kind, item.Sub);

    EXPECT_EQ(rack.remove(0), 2);
    EXPECT_EQ(shared.RackItemCount, 2);
    EXPECT_EQ(vars.ItemsAdded, 2);
    EXPECT_EQ(shared.ItemListCount, 2);
    EXPECT_EQ(vars.RackSlots[0], kUps3U);
    EXPECT_EQ(vars.RackSlots[1], kKeyboard);
    EXPECT_EQ(shared.ItemList[0], kUps3U);
    EXPECT_EQ(shared.ItemList[1], kKeyboard);
    EXPECT_EQ(vars.TotalU, 4);
    EXPECT_EQ(shared.FreeU, 40);
}

TEST_F(RackModelTest, DeleteInAFullRackFreesPlaceForOneMore) {
    rack.chooseRack(44);
    for (int i = 0; i < 20; ++i) add(kFiller1U.Kind, kFiller1U.Sub);
    EXPECT_EQ(rack.addRefusal(kFiller1U.Kind), AddRefusal::RackFull);

    EXPECT_EQ(rack.remove(7), 19);
    EXPECT_EQ(vars.RackSlots[20], PosRec{}) << "nothing beyond the rack is touched";
    add(kFiller1U.Kind, kFiller1U.Sub);
    EXPECT_EQ(shared.RackItemCount, 20);
}

TEST_F(RackModelTest, OnlyAMoveThatChangesTheRackLeavesItUnsaved) {
    rack.chooseRack(44);
    for (const PosRec& item : {kServer105, kServer105, kUps3U}) add(item.Kind, item.Sub);

    shared.UnsavedChanges = false;
    rack.exchange(0, 1);
    EXPECT_FALSE(shared.UnsavedChanges) << "two alike items";

    rack.exchange(1, 2);
    EXPECT_TRUE(shared.UnsavedChanges);
    EXPECT_EQ(vars.RackSlots[1], kUps3U);
    EXPECT_EQ(shared.ItemList[1], kUps3U);
    EXPECT_EQ(vars.RackSlots[2], kServer105);
    EXPECT_EQ(shared.ItemList[2], kServer105);
    EXPECT_EQ(vars.TotalAmps, 20) << "a move changes no total";
}

TEST_F(RackModelTest, ClearKeepsFreeUnitsRackTypeAndEntries) {
    rack.chooseRack(44);
    for (const PosRec& item : {kServer105, kServer12, kFiller8U, kServer5}) {
        add(item.Kind, item.Sub);
    }
    shared.RackFileName = "/tmp/rack.skw";
    vars.MessageCount = 3;
    vars.HasMessages = true;

    rack.clear();
    EXPECT_EQ(shared.FreeU, 12);
    EXPECT_EQ(shared.RackType, 44);
    EXPECT_EQ(shared.RackSizeU, 0);
    EXPECT_FALSE(vars.RackChosen);
    EXPECT_EQ(vars.ItemsAdded + shared.RackItemCount + shared.ItemListCount, 0);
    EXPECT_EQ(vars.TotalU + vars.TotalWeight + vars.TotalAmps, 0);
    EXPECT_EQ(vars.TotalHeat, 0);
    EXPECT_EQ(vars.MessageCount, 0);
    EXPECT_FALSE(vars.HasMessages);
    EXPECT_FALSE(shared.UnsavedChanges);
    EXPECT_TRUE(shared.RackFileName.empty());
    EXPECT_EQ(vars.RackSlots[2], kFiller8U);
    EXPECT_EQ(shared.ItemList[3], kServer5);
}

TEST(ItemCaption, NameAndPartNumber) {
    AvailItemsTable table{};
    fillCatalogue(table);
    EXPECT_EQ(itemCaption(table[5][1]), "8-Port Switch Box, P/N: 64180052-08");
}

}  // namespace
