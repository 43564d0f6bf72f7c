/*
 * Checks that rackFileBytes turns a ProgramState into CR LF separated text: a quoted head line,
 * the item count, the rack size, then one "kind,model" line per item in use. rackOf builds the
 * input from a list, fromHex gives exact expected bytes, and crlfLines splits the output into
 * lines while failing if anything follows the last CR LF.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/programstate.h"
#include "rackfile/rackfilewriter.h"

namespace {

std::string fromHex(const std::string& hex) {
    std::string bytes;
    // Reads two hex digits every three characters, so the pairs must be separated by exactly one
    // character; a trailing blank is allowed but not needed.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

// Only the first items.size() entries of ItemList are set, and ItemListCount is what marks how
// many are in use.
ProgramState rackOf(std::int16_t rackType, const std::vector<PosRec>& items) {
    ProgramState shared;
    shared.RackType = rackType;
    shared.ItemListCount = static_cast<std::int16_t>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        shared.ItemList[i] = items[i];
    }
    return shared;
}

std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each CR LF found closes one line; any text after the last CR LF becomes no line and is
    // caught by the check below.
    for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", start)) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "bytes after the last CR LF";
    return lines;
}

TEST(RackFileWriter, TwoItemRackIsTheKnownFiftyThreeBytes) {
    // A UPS (kind 2, model 2) at the bottom of a 24U rack, a server (kind 0, model 3) above it.
    const std::string expected = fromHex(
        "22 51 4E 4C 20 53 74 61 63 6B 77 72 69 67 68 74 22 2C 22 56 65 72 73 69 6F 6E 20 31 22 "
        "2C 22 30 32 22 0D 0A 32 0D 0A 32 34 0D 0A 32 2C 32 0D 0A 30 2C 33 0D 0A ");
    ASSERT_EQ(expected.size(), 53u);
    // The list runs from the bottom of the rack up, and the whole file is compared byte for byte.
    EXPECT_EQ(rackFileBytes(rackOf(24, {{2, 2}, {0, 3}})), expected);
}

TEST(RackFileWriter, FullRackGivesOneLinePerItemAfterTheThreeHeadLines) {
    std::vector<PosRec> items;
    for (std::int16_t i = 0; i < 20; ++i) {
        items.push_back({7, static_cast<std::int16_t>(i % 4)});
    }
    const std::vector<std::string> lines = crlfLines(rackFileBytes(rackOf(44, items)));
    // Three head lines plus the 20 items.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "\"QNL Stackwright\",\"Version 1\",\"02\"");
    EXPECT_EQ(lines[1], "20");
    EXPECT_EQ(lines[2], "44");
    // Models are i % 4, so the first item (i = 0) has model 0 and the last (i = 19) has model 3.
    EXPECT_EQ(lines[3], "7,0");
    EXPECT_EQ(lines[22], "7,3");
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\n'), std::string::npos) << "a bare LF inside \"" << line << '"';
    }
}

TEST(RackFileWriter, WritesOnlyTheEntriesInUse) {
    ProgramState shared = rackOf(24, {{5, 1}});
    // ItemListCount stays 1, so this entry must be skipped: 3 head lines plus 1 item gives 4
    // lines.
    shared.ItemList[1] = {6, 0};  // left over from a deleted item
    EXPECT_EQ(crlfLines(rackFileBytes(shared)).size(), 4u);
}

}  // namespace
