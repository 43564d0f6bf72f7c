#include "report/messagelist.h"

namespace {

// Messages has a spare 33rd entry that is never filled.
constexpr std::int16_t kMessageLimit = 32;

}  // namespace

void AddMessage(RackMainState& vars, const std::string& text) {
    if (vars.MessageCount >= kMessageLimit) {
        return;
    }
    vars.Messages.at(static_cast<std::size_t>(vars.MessageCount)) = text;
    vars.MessageCount = static_cast<std::int16_t>(vars.MessageCount + 1);
    vars.HasMessages = true;
}

void emptyMessageList(RackMainState& vars) {
    vars.MessageCount = 0;
    vars.HasMessages = false;
}
