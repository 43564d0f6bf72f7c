#pragma once

#include <string>

#include "catalogue/rackmainstate.h"

// The only way into the message list. Once 32 texts are held, later ones are
// dropped without notice.
void AddMessage(RackMainState& vars, const std::string& text);

// Forgets the collected texts; they stay in Messages but are never read again,
// since readers stop at MessageCount.
void emptyMessageList(RackMainState& vars);
