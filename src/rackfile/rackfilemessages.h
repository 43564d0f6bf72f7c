#pragma once

#include <QString>

#include "platform/messageboxservice.h"

// The message boxes of saving and opening, every one titled with the
// product name.

// A notice with an OK button.
void tellUser(MessageBoxService& boxes, const QString& text, MsgIcon icon);

// A Yes/No question with Yes as the default; true when answered Yes.
bool userSaysYes(MessageBoxService& boxes, const QString& text, MsgIcon icon);

// Save and Save As, from the menu or the dialog, refuse a rack without items.
void tellRackIsEmpty(MessageBoxService& boxes);
