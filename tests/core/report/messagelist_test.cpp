/*
 * Checks the message list in RackMainState: AddMessage keeps at most 32 texts and sets
 * HasMessages. emptyMessageList clears the count and the flag but leaves the old texts in place.
 * heldMessages returns the texts counted by MessageCount.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/rackmainstate.h"
#include "report/messagelist.h"
#include "testrack.h"

namespace {

using ::testing::ElementsAre;

TEST(MessageList, HoldsThirtyTwoAndDropsTheRest) {
    RackMainState vars;
    for (int i = 1; i <= 34; ++i) {
        AddMessage(vars, "message " + std::to_string(i));
    }
    // Messages 33 and 34 are dropped without moving the count past 32.
    EXPECT_EQ(vars.MessageCount, 32);
    EXPECT_TRUE(vars.HasMessages);
    EXPECT_EQ(vars.Messages[0], "message 1");
    EXPECT_EQ(vars.Messages[31], "message 32");
    EXPECT_EQ(vars.Messages[32], "");  // the spare entry is never filled
}

TEST(MessageList, EmptyingForgetsTheCountAndTheNextReportStartsOver) {
    RackMainState vars;
    AddMessage(vars, "first");
    AddMessage(vars, "second");
    emptyMessageList(vars);
    EXPECT_EQ(vars.MessageCount, 0);
    EXPECT_FALSE(vars.HasMessages);
    EXPECT_EQ(vars.Messages[1], "second");  // old texts stay, unread

    AddMessage(vars, "third");
    // The count restarted at 0, so "third" replaces slot 0 and "second" is not returned.
    EXPECT_THAT(heldMessages(vars), ElementsAre("third"));
    EXPECT_TRUE(vars.HasMessages);
}

}  // namespace
