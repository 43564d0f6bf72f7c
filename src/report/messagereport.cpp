/*
 * Builds the message report as text lines: the shared header, a rule, each collected message on
 * its own line in the order it was added, and a closing rule.
 */
#include "report/messagereport.h"

#include <cstddef>

#include "platform/text/printlines.h"

namespace {

constexpr int kRuleLength = 162;

}  // namespace

std::vector<std::string> messageReportLines(const IdInfoTexts& idinfo, const LocalDateTime& now,
                                            const ProgramState& shared, const RackMainState& vars) {
    PrintLines out;
    printReportHeader(out, idinfo, "QNL Rack Message Report ", now, shared.RackSizeU,
                      shared.FreeU);
    printRule(out, kRuleLength);
    // Reading stops at MessageCount, so texts left behind by an emptied list never reappear.
    for (int i = 0; i < vars.MessageCount; ++i) {
        out.text(vars.Messages.at(static_cast<std::size_t>(i))).endLine();
    }
    printRule(out, kRuleLength);
    out.endLine().endLine();
    return out.lines();
}
