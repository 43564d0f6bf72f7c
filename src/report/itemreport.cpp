#include "report/itemreport.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/text/formattext.h"
#include "platform/text/numbertext.h"
#include "platform/text/printlines.h"
#include "platform/text/rounding.h"
#include "rackbuild/rackitem.h"

namespace {

constexpr int kRuleLength = 169;
// Tab stops: the part number starts at its stop, every other field ends in
// the column before its stop.
constexpr int kTabPartNo = 38;
constexpr int kTabHeight = 60;
constexpr int kTabWeight = 70;
constexpr int kTabHeat = 82;
constexpr int kTab120 = 93;
constexpr int kTab240 = 101;

// Right alignment: the text's last character lands just before `stop`.
void textBefore(PrintLines& out, int stop, std::string_view text) {
    out.tab(stop - static_cast<int>(text.size())).text(text);
}

// A number is measured with its leading blank, so its last digit lands just
// before `stop` and its trailing blank on it.
template <typename Number>
void numberBefore(PrintLines& out, int stop, Number value) {
    out.tab(stop - static_cast<int>(generalText(value).size())).number(value);
}

// One line of the table. The sums of an empty rack hold no value and print
// nothing, except that a metric weight prints the format of 0.
struct TableRow {
    std::string_view item;
    std::string_view partNo;
    std::optional<int> height;
    std::optional<int> weightLbs;
    std::optional<int> heat;
    float amps120 = 0.0f;
    float amps240 = 0.0f;
};

void printRow(PrintLines& out, const TableRow& row, bool metricUnits) {
    out.text(row.item).tab(kTabPartNo).text(row.partNo);
    if (row.height) {
        numberBefore(out, kTabHeight, *row.height);
    }
    if (metricUnits) {
        textBefore(out, kTabWeight, formatNumber(row.weightLbs.value_or(0) / 2.2, "#.##"));
    } else if (row.weightLbs) {
        numberBefore(out, kTabWeight, *row.weightLbs);
    }
    if (row.heat) {
        textBefore(out, kTabHeat, formatNumber(*row.heat, "##,###"));
    }
    numberBefore(out, kTab120, row.amps120);
    numberBefore(out, kTab240, row.amps240);
    out.endLine();
}

void printHeadings(PrintLines& out, bool metricUnits) {
    out.text("Item").tab(kTabPartNo).text("P/N");
    textBefore(out, kTabHeight, "Height");
    textBefore(out, kTabWeight, "Weight");
    textBefore(out, kTabHeat, "Heat");
    textBefore(out, kTab240, "(Current, A@:)");
    out.endLine();
    out.text("    ").tab(kTabPartNo).text("");
    textBefore(out, kTabHeight, "(U)");
    textBefore(out, kTabWeight, metricUnits ? "(kg)" : "(lbs)");
    textBefore(out, kTabHeat, "(BTU/hr)");
    textBefore(out, kTab120, "120V");
    textBefore(out, kTab240, "240V");
    out.endLine();
}

void printNotes(PrintLines& out, bool hasMessages, std::int16_t totAmps) {
    out.endLine();
    out.text("Items appear above in the order they appear in the rack.").endLine();
    out.text(hasMessages ? "Warnings and/or suggestions were generated for this configuration "
                           "(see Message Report)."
                         : "No warnings were generated for this configuration.")
        .endLine();
    out.endLine();
    out.text("For 120V service, above components require: (")
        .number(powerStripCount(totAmps))
        .text(") 15A power strips (P/N 64990015);")
        .endLine();
    out.text(
           "However, QNL recommends that your rack be hard-wired to your facility's electrical "
           "service by a")
        .endLine();
    out.text("qualified licensed electrical contractor.").endLine();
    out.endLine();
    out.text(
           "The current requirements and heat outputs are stated as maximum values.  Actual "
           "outputs may")
        .endLine();
    out.text(
           "vary depending on your actual configuration.  Weights for Server and Storage "
           "drawers are")
        .endLine();
    out.text("without hard drives.  Hard drives weigh approximately 1.32 lbs (0.6 kg) each.")
        .endLine();
    out.endLine().endLine();
}

}  // namespace

std::int16_t powerStripCount(std::int16_t totalAmps) {
    return static_cast<std::int16_t>(std::ceil(totalAmps / 12.75));
}

std::vector<std::string> itemReportLines(const IdInfoTexts& idinfo, const LocalDateTime& now,
                                         const ProgramState& shared, const RackMainState& vars) {
    PrintLines out;
    printReportHeader(out, idinfo, "QNL Rack Item Report ", now, shared.RackSizeU, shared.FreeU);
    printHeadings(out, vars.MetricUnits);
    printRule(out, kRuleLength);

    std::optional<int> totHeight;
    std::optional<int> totWeight;
    std::optional<int> totHeat;
    std::int16_t totAmps = 0;
    for (int p = shared.RackItemCount - 1; p >= 0; --p) {
        const ItemRec& item = rackItemAt(vars, p);
        printRow(out,
                 {item.Name, item.PartNo, item.Height, item.Weight, item.Heat, item.Amps,
                  item.Amps / 2.0f},
                 vars.MetricUnits);
        totHeight = totHeight.value_or(0) + item.Height;
        totWeight = totWeight.value_or(0) + item.Weight;
        totHeat = totHeat.value_or(0) + item.Heat;
        // Rounded after every item from the top down, so this total can differ
        // from the main window's, which adds in the order of placing.
        totAmps = roundToInt16(static_cast<float>(totAmps) + item.Amps);
    }
    printRule(out, kRuleLength);
    const float totalAmps = static_cast<float>(totAmps);
    printRow(out, {"Totals", "", totHeight, totWeight, totHeat, totalAmps, totalAmps / 2.0f},
             vars.MetricUnits);

    printNotes(out, vars.HasMessages, totAmps);
    return out.lines();
}
