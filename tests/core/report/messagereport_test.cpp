/*
 * Checks the message report's lines: the non-empty id texts, a blank line, the title, the date
 * line, a blank line and a 162-dash rule. Then come the held messages exactly as stored, a closing
 * rule and two empty lines. The graphical report's header uses the same layout with its own title
 * and stops at the first rule.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/graphreport.h"
#include "report/messagelist.h"
#include "report/messagereport.h"
#include "report/rulechecks.h"
#include "testrack.h"

namespace {

using ::testing::ElementsAreArray;

// The date line prints as month-day-year and 24-hour time, with leading zeros on the seconds.
const LocalDateTime kNow{2024, 12, 31, 23, 59, 8};
const std::string kRule(162, '-');

TEST(MessageReport, MessagesStandBetweenTheRulesExactlyAsStored) {
    struct Case {
        const char* name;
        std::vector<std::string> messages;
    };
    std::vector<std::string> full;
    for (int i = 1; i <= 32; ++i) {
        full.push_back("message " + std::to_string(i));
    }
    const std::vector<Case> cases = {
        {"none", {}},
        {"two, blanks kept",
         {"UPS warning:  Total current exceeds current provided by UPS; consider add'l UPS's.",
          "  leading blanks and a trailing one "}},
        {"thirty-two", full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRack rack = makeRack(0, {});
        for (const std::string& message : c.messages) {
            AddMessage(rack.vars, message);
        }
        // With no id texts the report opens with the blank line alone.
        std::vector<std::string> expected = {
            "", "QNL Rack Message Report  (Version 1.02)",
            "Date: 12-31-2024, time: 23:59:08, rack size:  0 , free U's:  0 ", "", kRule};
        // Blanks in a message are kept on both sides, and all 32 held messages are printed.
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        expected.insert(expected.end(), {kRule, "", ""});
        EXPECT_THAT(messageReportLines({}, kNow, rack.shared, rack.vars),
                    ElementsAreArray(expected));
    }
}

TEST(MessageReport, ReadsOnlyTheMessagesOfThisReport) {
    TestRack rack = makeRack(44, {stock::Ups16A, stock::Server10_5A, stock::Ups10A});
    AddMessage(rack.vars, "left over from an earlier report");
    // The stale text stays in slot 0 but is uncounted; the checks overwrite it, so it must not
    // appear.
    emptyMessageList(rack.vars);
    runRuleChecks(rack.shared, rack.vars);

    const std::vector<std::string> lines =
        messageReportLines({"Site A", "Rack 7", "", ""}, kNow, rack.shared, rack.vars);
    EXPECT_THAT(lines,
                ElementsAreArray<std::string>(
                    {"Site A", "Rack 7", "", "QNL Rack Message Report  (Version 1.02)",
                     "Date: 12-31-2024, time: 23:59:08, rack size:  44 , free U's:  28 ", "", kRule,
                     "Keyboard warning: A server was found, but no keyboard drawer was found.",
                     "Monitor warning: No monitor alcove was found in this configuration.",
                     "UPS warning: An item was found below a UPS; UPS's should be placed in "
                     "rack's lowest positions.",
                     kRule, "", ""}));
}

TEST(GraphReportHeader, SameHeaderWithItsOwnTitle) {
    TestRack rack = makeRack(0, {});
    // Only "Customer" is non-empty, so it is the single id line before the blank line.
    EXPECT_THAT(
        graphReportHeaderLines({"", "", "Customer", ""}, kNow, rack.shared),
        ElementsAreArray<std::string>(
            {"Customer", "", "QNL Graphical Report  (Version 1.02)",
             "Date: 12-31-2024, time: 23:59:08, rack size:  0 , free U's:  0 ", "", kRule}));
}

}  // namespace
