/*
 * Checks runRuleChecks and CheckSwitchboxes: each case builds a rack bottom up, sets the 120V and
 * UPS-warning switches, runs the checks and compares the held messages in order. The expected
 * lists fix the order: switch boxes, then keyboard, monitor, server, UPS placement, and last UPS
 * presence or load. HasMessages must be true exactly when some message was added.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report/rulechecks.h"
#include "testrack.h"

namespace {

using ::testing::ElementsAreArray;
using namespace stock;

const std::string kSwitch2To4 =
    "Switchbox warning: 2-4 servers found, but no 4-position switchboxes were found.";
const std::string kSwitch8Plus =
    "Switchbox warning: 8+ servers found, but no 8-position switchboxes were found.";
const std::string kKeyboardForSwitch =
    "Keyboard warning: A server and/or switchbox was found, but no keyboard drawer was found.";
const std::string kKeyboardForServer =
    "Keyboard warning: A server was found, but no keyboard drawer was found.";
const std::string kKeyboardOnTop =
    "Keyboard warning: The keyboard can be placed on top of the small rack (drawer not "
    "required).";
const std::string kNoMonitor =
    "Monitor warning: No monitor alcove was found in this configuration.";
const std::string kKeyboardBelowMonitor =
    "Keyboard warning: Recommend placing your keyboard drawer below monitor alcove.";
const std::string kNoServer = "No server found: Consider adding a server to your rack.";
const std::string kUpsPlacement =
    "UPS warning: An item was found below a UPS; UPS's should be placed in rack's lowest "
    "positions.";
const std::string kNoUps = "UPS suggestion: No UPS's found; consider adding one or more.";
const std::string kUpsOverload =
    "UPS warning:  Total current exceeds current provided by UPS; consider add'l UPS's.";

// current120 and upsWarning are copied into Current120 and UpsWarning before the checks run.
struct RackCase {
    const char* name;
    std::int16_t rackSizeU;
    std::vector<PosRec> bottomUp;
    bool current120;
    bool upsWarning;
    std::vector<std::string> expected;
};

TEST(RuleChecks, MessagesForEachRackInReportOrder) {
    const auto S = Server10_5A;
    const auto F = Filler1U;
    const std::vector<RackCase> cases = {
        {"no rack", 0, {}, true, true, {kNoServer, kNoUps}},
        {"empty 44U rack", 44, {}, true, true, {kNoMonitor, kNoServer, kNoUps}},
        {"three servers, only an 8-port box",
         44,
         {S, S, Server5A, Switch8, Keyboard, Monitor},
         true,
         true,
         {kSwitch2To4, kNoUps}},
        {"two servers, no box", 24, {Ups16A, S, Server5A}, true, true, {kSwitch2To4}},
        {"one server", 24, {Ups16A, S}, true, true, {}},
        {"five servers, no box",
         44,
         {S, S, S, Server5A, Server5A},
         true,
         true,
         {kSwitch8Plus, kNoMonitor, kNoUps}},
        {"five servers, only a 4-port box",
         44,
         {S, S, S, Server5A, Server5A, Switch4},
         true,
         true,
         {kSwitch8Plus, kKeyboardForSwitch, kNoMonitor, kNoUps}},
        {"44U: switch box and two keyboard trays",
         44,
         {Keyboard, Keyboard, Switch4},
         true,
         true,
         {kNoMonitor, kNoServer, kNoUps}},
        {"44U: one server, 4-port box, no tray",
         44,
         {S, Switch4},
         true,
         true,
         {kKeyboardForSwitch, kKeyboardForServer, kNoMonitor, kNoUps}},
        {"24U: tray with servers and box",
         24,
         {S, S, Switch4, Keyboard},
         true,
         true,
         {kKeyboardOnTop, kNoUps}},
        {"24U: no 44U rule for box without tray", 24, {S, Switch8}, true, true, {kNoUps}},
        {"44U: highest tray above highest alcove",
         44,
         {S, F, Keyboard, F, F, Monitor, F, F, F, Keyboard},
         true,
         true,
         {kKeyboardBelowMonitor, kNoUps}},
        {"44U: tray below alcove", 44, {S, Keyboard, Monitor}, true, true, {kNoUps}},
        {"UPS, UPS, server", 24, {Ups16A, Ups10A, S}, true, true, {}},
        {"server, UPS, filler, UPS",
         24,
         {S, Ups16A, F, Ups10A},
         true,
         true,
         {kUpsPlacement, kUpsPlacement}},
        {"load of exactly 16 A", 24, {Ups16A, Server12A, Tape2A, Drawer2A}, true, true, {}},
        {"load of 16.5 A", 24, {Ups16A, S, Tape2A, Tape2A, Drawer2A}, true, true, {kUpsOverload}},
        {"two 10.5 A servers at 120V", 24, {Ups16A, S, S}, true, true, {kSwitch2To4, kUpsOverload}},
        {"two 10.5 A servers at 240V", 24, {Ups16A, S, S}, false, true, {kSwitch2To4}},
        {"overload with UPS warning off", 24, {Ups16A, S, S}, true, false, {kSwitch2To4}},
        {"no UPS with UPS warning off", 24, {S}, true, false, {kNoUps}},
        {"switch boxes draw no load",
         24,
         {Ups10A, Server5A, Tape2A, Drawer2A, Switch4, Switch8, Keyboard, F},
         true,
         true,
         {kKeyboardOnTop}},
    };
    for (const RackCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRack rack = makeRack(c.rackSizeU, c.bottomUp);
        rack.vars.Current120 = c.current120;
        rack.vars.UpsWarning = c.upsWarning;
        runRuleChecks(rack.shared, rack.vars);
        EXPECT_THAT(heldMessages(rack.vars), ElementsAreArray(c.expected));
        EXPECT_EQ(rack.vars.HasMessages, !c.expected.empty());
    }
}

TEST(RuleChecks, SwitchBoxNamedWithNeitherDigitCountsAsNoBox) {
    TestRack rack = makeRack(24, {Server10_5A, Server5A, Switch4});
    // With neither "4" nor "8" in its name this box is not counted, so two servers still get
    // kSwitch2To4.
    rack.vars.AvailItems[5][0].Name = "Four-Port Switch Box";
    // Runs only the switch box check, so no keyboard or UPS messages can appear.
    CheckSwitchboxes(rack.shared, rack.vars);
    EXPECT_THAT(heldMessages(rack.vars), ElementsAreArray({kSwitch2To4}));
}

}  // namespace
