#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/availitems.h"
#include "catalogue/programstate.h"
#include "rackfile/rackfilereader.h"
#include "rackfile/rackfilewriter.h"

void PrintTo(const PosRec& item, std::ostream* os) {
    *os << '(' << item.Kind << ',' << item.Sub << ')';
}

namespace {

using namespace std::string_literals;

enum class Outcome { HeaderMissing, WrongProduct, BodyRefused, BodyValid };

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::HeaderMissing:
            return "header missing";
        case Outcome::WrongProduct:
            return "wrong product";
        case Outcome::BodyRefused:
            return "body refused";
        case Outcome::BodyValid:
            return "body valid";
    }
    return "?";
}

// The stages in the order the Open button meets them.
Outcome outcomeOf(const RackFileContents& contents) {
    if (!contents.headerRead) return Outcome::HeaderMissing;
    if (!isProductLine(contents)) return Outcome::WrongProduct;
    if (!contents.bodyValid) return Outcome::BodyRefused;
    return Outcome::BodyValid;
}

class RackFileReader : public testing::Test {
protected:
    RackFileReader() { fillCatalogue(catalogue_); }

    RackFileContents read(const std::string& bytes) const {
        return readRackFile(bytes, catalogue_);
    }

    AvailItemsTable catalogue_{};
};

const std::string kHeader = "\"QNL Stackwright\",\"Version 1\",\"02\"\r\n";

std::string itemLines(int count, const std::string& line) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += line;
    return lines;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Outcome outcome;
    bool currentVersion = true;
    std::int16_t count = 0;
    std::int16_t rackType = 0;
    std::vector<PosRec> items = {};
};

TEST_F(RackFileReader, AcceptsAndRefusesFilesStageByStage) {
    const std::string server = kHeader + "1\r\n24\r\n";
    const std::string tapeDrawer = server + "4,0\r\n";
    const std::string atTheBound =
        tapeDrawer + std::string(kMaxRackFileBytes - tapeDrawer.size(), ' ');
    const std::vector<ReadCase> cases = {
        {"written by the system",
         kHeader + "2\r\n24\r\n2,2\r\n0,3\r\n",
         Outcome::BodyValid,
         true,
         2,
         24,
         {{2, 2}, {0, 3}}},
        {"LF line ends",
         "\"QNL Stackwright\",\"Version 1\",\"02\"\n2\n24\n2,2\n0,3\n",
         Outcome::BodyValid,
         true,
         2,
         24,
         {{2, 2}, {0, 3}}},
        {"product and version in other letter case",
         "\"qnl STACKWRIGHT\",\"VERSION 1\",\"02\"\r\n1\r\n44\r\n7,3\r\n",
         Outcome::BodyValid,
         true,
         1,
         44,
         {{7, 3}}},
        {"other version",
         "\"QNL Stackwright\",\"Version 1\",\"2\"\r\n1\r\n44\r\n7,3\r\n",
         Outcome::BodyValid,
         false,
         1,
         44,
         {{7, 3}}},
        {"other product", "\"QNL Stackwrite\",\"Version 1\",\"02\"\r\n1\r\n44\r\n7,3\r\n",
         Outcome::WrongProduct, true},
        {"product without quotes",
         "QNL Stackwright , Version 1,02\r\n1\r\n44\r\n7,3\r\n",
         Outcome::BodyValid,
         true,
         1,
         44,
         {{7, 3}}},
        {"items beyond the count are read",
         kHeader + "1\r\n24\r\n2,2\r\n0,3\r\n",
         Outcome::BodyValid,
         true,
         1,
         24,
         {{2, 2}, {0, 3}}},
        {"count 0", kHeader + "0\r\n44\r\n", Outcome::BodyValid, true, 0, 44},
        {"rack type that chooses no rack",
         kHeader + "1\r\n30\r\n6,0\r\n",
         Outcome::BodyValid,
         true,
         1,
         30,
         {{6, 0}}},
        {"quoted numbers lose their quotes",
         kHeader + "\"1\"\r\n\"24\"\r\n\"0\",\"11\"\r\n",
         Outcome::BodyValid,
         true,
         1,
         24,
         {{0, 11}}},
        {"blanks around numbers",
         kHeader + " 1 \r\n24\t\r\n 5 , 1 \r\n",
         Outcome::BodyValid,
         true,
         1,
         24,
         {{5, 1}}},
        {"trailing blank lines",
         kHeader + "1\r\n24\r\n4,0\r\n\r\n  \r\n",
         Outcome::BodyValid,
         true,
         1,
         24,
         {{4, 0}}},
        {"no line end after the last item",
         kHeader + "1\r\n24\r\n4,0",
         Outcome::BodyValid,
         true,
         1,
         24,
         {{4, 0}}},
        {"21 items, the most the list holds", kHeader + "21\r\n44\r\n" + itemLines(21, "7,3\r\n"),
         Outcome::BodyValid, true, 21, 44, std::vector<PosRec>(21, PosRec{7, 3})},
        {"rack type with letters", kHeader + "1\r\nx\r\n4,0\r\n", Outcome::BodyRefused},
        {"rack type with a fraction", kHeader + "1\r\n24.5\r\n4,0\r\n", Outcome::BodyRefused},
        {"kind past the palette", server + "8,0\r\n", Outcome::BodyRefused},
        {"negative kind", server + "-1,0\r\n", Outcome::BodyRefused},
        {"sub past a one-model kind", server + "3,1\r\n", Outcome::BodyRefused},
        {"sub in the empty slot 12", server + "0,12\r\n", Outcome::BodyRefused},
        {"negative sub", server + "0,-1\r\n", Outcome::BodyRefused},
        {"count 22", kHeader + "22\r\n44\r\n" + itemLines(22, "7,3\r\n"), Outcome::BodyRefused},
        {"22 item lines under a small count", kHeader + "1\r\n44\r\n" + itemLines(22, "7,3\r\n"),
         Outcome::BodyRefused},
        {"count above the item lines", kHeader + "3\r\n24\r\n2,2\r\n0,3\r\n", Outcome::BodyRefused},
        {"negative count", kHeader + "-1\r\n24\r\n", Outcome::BodyRefused},
        {"count beyond 16 bits", kHeader + "70000\r\n24\r\n4,0\r\n", Outcome::BodyRefused},
        {"count that wraps to 1 in 16 bits", kHeader + "65537\r\n24\r\n4,0\r\n",
         Outcome::BodyRefused},
        {"rack type beyond 16 bits", kHeader + "1\r\n65560\r\n4,0\r\n", Outcome::BodyRefused},
        {"kind without its sub", server + "4\r\n", Outcome::BodyRefused},
        {"rack type missing", kHeader + "0\r\n", Outcome::BodyRefused},
        {"empty field", server + "4,\r\n", Outcome::BodyRefused},
        {"blank line between items", kHeader + "2\r\n24\r\n2,2\r\n\r\n0,3\r\n",
         Outcome::BodyRefused},
        {"unterminated quote in the body", kHeader + "1\r\n\"24\r\n4,0\r\n", Outcome::BodyRefused},
        {"empty file", "", Outcome::HeaderMissing},
        {"two fields only", "\"QNL Stackwright\",\"Version 1\"\r\n", Outcome::HeaderMissing},
        {"unterminated quote in line 1", "\"QNL Stackwright\",\"Version 1\",\"02\r\n1\r\n24\r\n",
         Outcome::HeaderMissing},
        {"binary garbage", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff,\xfe"s, Outcome::WrongProduct},
        {"valid file padded to exactly the size bound", atTheBound, Outcome::BodyValid, true, 1,
         24, {{4, 0}}},
        {"valid file one byte past the size bound", atTheBound + ' ', Outcome::BodyRefused},
        {"valid file padded past the size bound",
         kHeader + "1\r\n24\r\n4,0\r\n" + std::string(kMaxRackFileBytes, ' '),
         Outcome::BodyRefused},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RackFileContents contents = read(c.bytes);
        ASSERT_STREQ(outcomeName(outcomeOf(contents)), outcomeName(c.outcome));
        if (c.outcome == Outcome::BodyValid || c.outcome == Outcome::BodyRefused) {
            EXPECT_EQ(isCurrentVersion(contents), c.currentVersion);
            // A refused body leaves nothing behind that a replay could take for a rack.
            EXPECT_EQ(contents.count, c.count);
            EXPECT_EQ(contents.rackType, c.rackType);
            EXPECT_EQ(contents.items, c.items);
        }
    }
}

TEST_F(RackFileReader, VersionIsJoinedAsTheFileHasIt) {
    const RackFileContents contents =
        read("\"QNL Stackwright\",\"Version 1\",\"2\"\r\n1\r\n44\r\n7,3\r\n");
    EXPECT_EQ(fileVersion(contents), "Version 1.2");
    EXPECT_FALSE(isCurrentVersion(contents));
}

TEST_F(RackFileReader, QuotedFieldRunsToItsClosingQuote) {
    const RackFileContents contents = read("\"QNL, Stack\r\nwright\"junk,\"Version 1\",\"02\"\r\n");
    ASSERT_TRUE(contents.headerRead);
    EXPECT_EQ(contents.product, "QNL, Stack\r\nwright");
    EXPECT_EQ(contents.versionMajor, "Version 1");
    EXPECT_EQ(contents.versionMinor, "02");
}

TEST_F(RackFileReader, OversizedFileStillShowsItsProductLineFirst) {
    const std::string foreign = "\"Some Other Tool\",\"v\",\"1\"\r\n" + std::string(100000, 'x');
    EXPECT_EQ(outcomeOf(read(foreign)), Outcome::WrongProduct);
}

TEST_F(RackFileReader, WhatTheSystemWritesReadsBackAsTheSameRack) {
    ProgramState shared;
    shared.RackType = 44;
    const std::vector<PosRec> items = {{0, 11}, {1, 2}, {2, 3}, {3, 0},
                                       {4, 0},  {5, 1}, {6, 0}, {7, 3}};
    shared.ItemListCount = static_cast<std::int16_t>(items.size());
    std::copy(items.begin(), items.end(), shared.ItemList.begin());

    const std::string bytes = rackFileBytes(shared);
    const RackFileContents contents = read(bytes);
    ASSERT_EQ(outcomeOf(contents), Outcome::BodyValid);
    EXPECT_TRUE(isCurrentVersion(contents));
    EXPECT_EQ(contents.count, shared.ItemListCount);
    EXPECT_EQ(contents.rackType, 44);
    EXPECT_EQ(contents.items, items);
}

}  // namespace
