/*
 * Applies the configuration rules to the loaded rack and turns each finding into a text in the
 * message list. countRack tallies servers, switchbox sizes and keyboard and monitor positions in
 * one pass from position 0 upward. The switchbox, keyboard/monitor and server checks each call
 * countRack afresh. The UPS check walks the rack itself, pairing each UPS with the item below it
 * and summing the load. Messages arrive in the order the checks run, and AddMessage drops any
 * beyond its limit, so the later checks lose texts first.
 */
#include "report/rulechecks.h"

#include <cstddef>

#include "catalogue/availitems.h"
#include "platform/text/pattern.h"
#include "rackbuild/rackitem.h"
#include "report/messagelist.h"

namespace {

// The position fields keep the last match seen, which is the highest one because the scan runs
// upward.
struct RackCounts {
    int servers = 0;
    int switch4 = 0;
    int switch8 = 0;
    int keyboards = 0;
    int keyboardPos = -1;  // highest position holding a keyboard tray
    int monitors = 0;
    int monitorPos = -1;  // highest position holding a monitor alcove
};

int kindAt(const RackMainState& vars, int position) {
    return vars.RackSlots.at(static_cast<std::size_t>(position)).Kind;
}

RackCounts countRack(const ProgramState& shared, const RackMainState& vars) {
    RackCounts counts;
    for (int p = 0; p < shared.RackItemCount; ++p) {
        switch (kindAt(vars, p)) {
            case itemkind::Server:
                ++counts.servers;
                break;
            case itemkind::SwitchBox: {
                // A box is told by the port count its name starts with; a name
                // starting with neither digit counts as neither size.
                const std::string& name = rackItemAt(vars, p).Name;
                if (matchesPattern(name, "4*")) ++counts.switch4;
                if (matchesPattern(name, "8*")) ++counts.switch8;
                break;
            }
            case itemkind::KeyboardTray:
                ++counts.keyboards;
                counts.keyboardPos = p;
                break;
            case itemkind::MonitorAlcove:
                ++counts.monitors;
                counts.monitorPos = p;
                break;
            default:
                break;
        }
    }
    return counts;
}

// Only servers, storage drawers and tape drawers add to the UPS load; switchboxes, trays, alcoves
// and the UPS units themselves add nothing.
bool drawsLoad(int kind) {
    return kind == itemkind::Server || kind == itemkind::StorageDrawer ||
           kind == itemkind::TapeDrawer;
}

}  // namespace

void CheckSwitchboxes(const ProgramState& shared, RackMainState& vars) {
    const RackCounts counts = countRack(shared, vars);
    // Worked cases: 1 server raises nothing. 3 servers with only an 8-position box raise the
    // 4-position warning. 5 servers need an 8-position box, and a 4-position box does not satisfy
    // them.
    if (counts.servers > 1 && counts.servers <= 4 && counts.switch4 == 0) {
        AddMessage(vars,
                   "Switchbox warning: 2-4 servers found, but no 4-position switchboxes were "
                   "found.");
    }
    // The message says "8+", yet five servers are already enough.
    if (counts.servers > 4 && counts.switch8 == 0) {
        AddMessage(vars,
                   "Switchbox warning: 8+ servers found, but no 8-position switchboxes were "
                   "found.");
    }
}

void CheckKeyboardMonitor(const ProgramState& shared, RackMainState& vars) {
    const RackCounts counts = countRack(shared, vars);
    // Only racks of exactly 44U or exactly 24U are tested; any other size skips every rule in this
    // check.
    const bool large = shared.RackSizeU == 44;
    // This rule and the next can both fire for one rack, for example one server plus a switchbox
    // and no keyboard tray, which gives two keyboard warnings.
    if (large && counts.switch4 + counts.switch8 > 0 && counts.keyboards == 0) {
        AddMessage(vars,
                   "Keyboard warning: A server and/or switchbox was found, but no keyboard "
                   "drawer was found.");
    }
    if (large && counts.servers == 1 && counts.keyboards == 0) {
        AddMessage(vars, "Keyboard warning: A server was found, but no keyboard drawer was found.");
    }
    if (shared.RackSizeU == 24 && counts.keyboards > 0) {
        AddMessage(vars,
                   "Keyboard warning: The keyboard can be placed on top of the small rack "
                   "(drawer not required).");
    }
    if (large && counts.monitors == 0) {
        AddMessage(vars, "Monitor warning: No monitor alcove was found in this configuration.");
    }
    // Positions count upward, so a keyboard tray above the highest monitor alcove triggers the
    // advice. Only the highest tray and the highest alcove are compared; lower ones are ignored.
    if (large && counts.monitors > 0 && counts.keyboards > 0 &&
        counts.keyboardPos > counts.monitorPos) {
        AddMessage(vars,
                   "Keyboard warning: Recommend placing your keyboard drawer below monitor "
                   "alcove.");
    }
}

void CheckServers(const ProgramState& shared, RackMainState& vars) {
    if (countRack(shared, vars).servers == 0) {
        AddMessage(vars, "No server found: Consider adding a server to your rack.");
    }
}

void CheckUps(const ProgramState& shared, RackMainState& vars) {
    int ups16Count = 0;
    int ups10Count = 0;
    float loadAmps = 0.0f;
    for (int p = 0; p < shared.RackItemCount; ++p) {
        const int kind = kindAt(vars, p);
        if (kind == itemkind::Ups) {
            const int model = vars.RackSlots.at(static_cast<std::size_t>(p)).Sub;
            // Models 0 and 1 count as 16 A units and models 2 and 3 as 10 A units; a UPS of any
            // other model adds no capacity but still gets the placement check.
            if (model == 0 || model == 1) ++ups16Count;
            if (model == 2 || model == 3) ++ups10Count;
            // Once for every UPS standing directly on something else.
            if (p > 0 && kindAt(vars, p - 1) != itemkind::Ups) {
                AddMessage(vars,
                           "UPS warning: An item was found below a UPS; UPS's should be placed "
                           "in rack's lowest positions.");
            }
        }
        if (drawsLoad(kind)) {
            loadAmps += rackItemAt(vars, p).Amps;
        }
    }
    if (!vars.Current120) {
        // With Current120 false the load is halved, matching the item report's 240V column, which
        // shows half of each item's amps.
        loadAmps /= 2.0f;
    }
    // The UPS capacity is the same at either voltage; only the load is halved.
    const int upsAmps = 10 * ups10Count + 16 * ups16Count;
    if (upsAmps == 0) {
        AddMessage(vars, "UPS suggestion: No UPS's found; consider adding one or more.");
    } else if (loadAmps > static_cast<float>(upsAmps) && vars.UpsWarning) {
        AddMessage(vars,
                   "UPS warning:  Total current exceeds current provided by UPS; consider "
                   "add'l UPS's.");
    }
}

void runRuleChecks(const ProgramState& shared, RackMainState& vars) {
    CheckSwitchboxes(shared, vars);
    CheckKeyboardMonitor(shared, vars);
    CheckServers(shared, vars);
    CheckUps(shared, vars);
}
