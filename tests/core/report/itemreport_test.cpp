/*
 * Checks the text of the item report: identification lines, title, date line, a two-line column
 * heading, rules of 169 dashes, one row per item from the top of the rack down, a totals row and
 * fixed notes. Columns builds expected lines by 1-based print column, and itemRow and headingLines
 * use it to place each field. reportOf runs the rule checks before building the report, because
 * the notes choose their warnings line from the messages those checks leave.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/itemreport.h"
#include "report/rulechecks.h"
#include "testrack.h"

namespace {

using ::testing::ElementsAreArray;
using namespace stock;

// A fixed clock, so the date line can be compared exactly as "03-07-2024, time: 09:05:02".
const LocalDateTime kNow{2024, 3, 7, 9, 5, 2};
const std::string kRule(169, '-');

// An expected line, written by the columns a reader counts on paper (1 = first).
class Columns {
public:
    // resize pads with blanks up to column − 1, or cuts the line back if it is already longer, so
    // fields must be added left to right.
    Columns& from(int column, std::string_view text) {
        line_.resize(static_cast<std::size_t>(column - 1), ' ');
        line_ += text;
        return *this;
    }
    Columns& endingIn(int column, std::string_view text) {
        // Start column is column + 1 − length: "Height" (6 characters) ending in 59 starts in
        // column 54.
        return from(column + 1 - static_cast<int>(text.size()), text);
    }
    // A printed number: its last digit in `column`, its trailing blank after.
    Columns& numberEndingIn(int column, std::string_view digits) {
        endingIn(column, digits);
        line_ += ' ';
        return *this;
    }
    // Lets a built Columns be used wherever a std::string is expected, as in the vectors below.
    operator std::string() const { return line_; }

private:
    std::string line_;
};

// Numbers take a trailing blank after their last column; a metric weight and the heat do not,
// which is why the weight branch differs.
std::string itemRow(std::string_view name, std::string_view partNo, std::string_view height,
                    std::string_view weight, bool metric, std::string_view heat,
                    std::string_view amps120, std::string_view amps240) {
    Columns row;
    row.from(1, name).from(38, partNo).numberEndingIn(59, height);
    if (metric) {
        row.endingIn(69, weight);
    } else {
        row.numberEndingIn(69, weight);
    }
    return row.endingIn(81, heat).numberEndingIn(92, amps120).numberEndingIn(100, amps240);
}

// The second heading line starts with four blanks, so it is not empty even where only the unit
// columns are filled.
std::vector<std::string> headingLines(bool metric) {
    return {Columns()
                .from(1, "Item")
                .from(38, "P/N")
                .endingIn(59, "Height")
                .endingIn(69, "Weight")
                .endingIn(81, "Heat")
                .endingIn(100, "(Current, A@:)"),
            Columns()
                .from(1, "    ")
                .endingIn(59, "(U)")
                .endingIn(69, metric ? "(kg)" : "(lbs)")
                .endingIn(81, "(BTU/hr)")
                .endingIn(92, "120V")
                .endingIn(100, "240V")};
}

// strips carries its own surrounding blanks (for example " 1 "), and the block ends with two empty
// lines.
std::vector<std::string> notes(std::string_view warnings, std::string_view strips) {
    return {"",
            "Items appear above in the order they appear in the rack.",
            std::string(warnings),
            "",
            "For 120V service, above components require: (" + std::string(strips) +
                ") 15A power strips (P/N 64990015);",
            "However, QNL recommends that your rack be hard-wired to your facility's electrical "
            "service by a",
            "qualified licensed electrical contractor.",
            "",
            "The current requirements and heat outputs are stated as maximum values.  Actual "
            "outputs may",
            "vary depending on your actual configuration.  Weights for Server and Storage drawers "
            "are",
            "without hard drives.  Hard drives weigh approximately 1.32 lbs (0.6 kg) each.",
            "",
            ""};
}

const char* const kNoWarnings = "No warnings were generated for this configuration.";
const char* const kWarnings =
    "Warnings and/or suggestions were generated for this configuration (see Message Report).";

// The rule checks must run first: the notes print kWarnings or kNoWarnings depending on the
// messages they leave.
std::vector<std::string> reportOf(TestRack& rack, const IdInfoTexts& idinfo = {}) {
    runRuleChecks(rack.shared, rack.vars);
    return itemReportLines(idinfo, kNow, rack.shared, rack.vars);
}

// Returns a pointer into lines, valid only while that vector lives, or nullptr when no line has
// the prefix.
const std::string* lineStartingWith(const std::vector<std::string>& lines, std::string_view start) {
    const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.compare(0, start.size(), start) == 0;
    });
    return it == lines.end() ? nullptr : &*it;
}

TEST(ItemReport, UpsUnderServerInFullInBothUnits) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "pounds");
        // Given bottom up, so the report prints the server first and the UPS second.
        TestRack rack = makeRack(24, {Ups16A, Server10_5A});
        rack.vars.MetricUnits = metric;

        // Of the four id texts only the two non-empty ones are printed, followed by one blank
        // line. Free U's: 24 − (8 + 5) = 11.
        std::vector<std::string> expected = {
            "Rack room B",
            "Order 4711",
            "",
            "QNL Rack Item Report  (Version 1.02)",
            "Date: 03-07-2024, time: 09:05:02, rack size:  24 , free U's:  11 ",
            ""};
        for (const std::string& line : headingLines(metric)) expected.push_back(line);
        expected.push_back(kRule);
        expected.push_back(itemRow("Calbrant HL9 9-350 KV40", "64153811", " 8",
                                   metric ? "41.36" : " 91", metric, "5,630", " 10.5", " 5.25"));
        expected.push_back(itemRow("Orvalt UPS 3100 (120V)", "64380043", " 5",
                                   metric ? "27.73" : " 61", metric, "3,608", " 0", " 0"));
        expected.push_back(kRule);
        // Totals: 8 + 5 = 13 U, 91 + 61 = 152 lbs or 41.36 + 27.73 = 69.09 kg, 5,630 + 3,608 =
        // 9,238 BTU/hr. The 10.5 A and 5.25 A rows total 10 and 5.
        expected.push_back(
            itemRow("Totals", "", " 13", metric ? "69.09" : " 152", metric, "9,238", " 10", " 5"));
        for (const std::string& line : notes(kNoWarnings, " 1 ")) expected.push_back(line);

        EXPECT_THAT(reportOf(rack, {"", "Rack room B", "", "Order 4711"}),
                    ElementsAreArray(expected));
    }
}

TEST(ItemReport, WarningsLineFollowsTheMessages) {
    // Listed bottom up, so the UPS sits above the server.
    TestRack rack = makeRack(24, {Server10_5A, Ups16A});  // UPS on top draws a warning
    const std::vector<std::string> lines = reportOf(rack);
    EXPECT_NE(std::find(lines.begin(), lines.end(), kWarnings), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), kNoWarnings), lines.end());
}

TEST(ItemReport, CurrentTotalRoundsAfterEachItemFromTheTop) {
    struct Case {
        const char* name;
        std::vector<PosRec> bottomUp;
        std::string totals;
        const char* strips;
    };
    // Each half goes to the even whole number, so stacking the same items in another order changes
    // the total. The 240V total is half the unrounded 120V sum, and the strip count follows the
    // 120V total.
    const std::vector<Case> cases = {
        {"two 10.5 A",
         {Server10_5A, Server10_5A},
         itemRow("Totals", "", " 16", " 182", false, "11,260", " 20", " 10"),
         " 2 "},
        // From the top: 5, 15.5 -> 16, 26.5 -> 26.
        {"5 A on two 10.5 A",
         {Server10_5A, Server10_5A, Server5A},
         itemRow("Totals", "", " 24", " 263", false, "13,306", " 26", " 13"),
         " 3 "},
        // From the top: 10.5 -> 10, 20.5 -> 20, 25; the main window shows 26 here.
        {"two 10.5 A on 5 A",
         {Server5A, Server10_5A, Server10_5A},
         itemRow("Totals", "", " 24", " 263", false, "13,306", " 25", " 12.5"),
         " 2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRack rack = makeRack(24, c.bottomUp);
        const std::vector<std::string> lines = reportOf(rack);
        const std::string* totals = lineStartingWith(lines, "Totals");
        ASSERT_NE(totals, nullptr);
        EXPECT_EQ(*totals, c.totals);
        const std::string* power = lineStartingWith(lines, "For 120V service");
        ASSERT_NE(power, nullptr);
        EXPECT_NE(power->find(std::string("(") + c.strips + ")"), std::string::npos);
    }
}

TEST(ItemReport, PowerStripsPerBegunTwelveAndThreeQuarterAmps) {
    struct Case {
        std::int16_t amps;
        std::int16_t strips;
    };
    const std::vector<Case> cases = {{0, 0},  {1, 1},  {12, 1}, {13, 2},
                                     {25, 2}, {26, 3}, {51, 4}, {52, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amps) + " A");
        EXPECT_EQ(powerStripCount(c.amps), c.strips);
    }
}

TEST(ItemReport, LongNamePushesThePartNumberToTheNextLine) {
    struct Case {
        const char* name;
        std::size_t nameLength;
        bool pushed;
    };
    const std::vector<Case> cases = {{"37 characters stay", 37, false},
                                     {"38 characters push", 38, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRack rack = makeRack(24, {Filler1U});
        // The name column holds 37 characters, because the part number starts in column 38.
        const std::string name(c.nameLength, 'N');
        // Overwrites the name in this AvailItems entry; the test expects the filler row to print
        // it.
        rack.vars.AvailItems[7][3].Name = name;
        const std::vector<std::string> lines = reportOf(rack);
        // Drops the 37-column name field, leaving the row from the part number on.
        const std::string fields =
            itemRow("", "64520211", " 1", " 10", false, "", " 0", " 0").substr(37);

        // The two heading lines and the table's rule come first.
        const auto row = std::find(lines.begin(), lines.end(), kRule) + 1;
        // Both the item row and the line after it must exist before they are dereferenced.
        ASSERT_LT(row + 1, lines.end());
        if (c.pushed) {
            // A pushed row prints the name alone, then a line with 37 blanks followed by the
            // remaining fields.
            EXPECT_EQ(*row, name);
            EXPECT_EQ(*(row + 1), std::string(37, ' ') + fields);
        } else {
            EXPECT_EQ(*row, name + fields);
            // When the name fits, the closing rule directly follows the single row.
            EXPECT_EQ(*(row + 1), kRule);
        }
    }
}

TEST(ItemReport, EmptyRackTotalsHoldNoValue) {
    struct Case {
        const char* name;
        std::int16_t rackSizeU;
        bool metric;
        const char* dateLineEnd;
        std::string totals;
    };
    // With no items, height and heat are left blank. A pounds weight is blank too, while a metric
    // weight prints a lone "." in column 69. Only the currents show 0.
    const std::vector<Case> cases = {
        {"no rack, pounds", 0, false, "rack size:  0 , free U's:  0 ",
         Columns().from(1, "Totals").numberEndingIn(92, " 0").numberEndingIn(100, " 0")},
        {"empty 44U rack, metric", 44, true, "rack size:  44 , free U's:  44 ",
         Columns()
             .from(1, "Totals")
             .endingIn(69, ".")
             .numberEndingIn(92, " 0")
             .numberEndingIn(100, " 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRack rack = makeRack(c.rackSizeU, {});
        rack.vars.MetricUnits = c.metric;
        const std::vector<std::string> lines = reportOf(rack);

        std::vector<std::string> expected = {
            "", "QNL Rack Item Report  (Version 1.02)",
            std::string("Date: 03-07-2024, time: 09:05:02, ") + c.dateLineEnd, ""};
        for (const std::string& line : headingLines(c.metric)) expected.push_back(line);
        expected.push_back(kRule);
        // No item rows, so the two rules stand next to each other.
        expected.push_back(kRule);
        expected.push_back(c.totals);
        // The checks always find no server in an empty rack.
        for (const std::string& line : notes(kWarnings, " 0 ")) expected.push_back(line);
        EXPECT_THAT(lines, ElementsAreArray(expected));
    }
}

}  // namespace
