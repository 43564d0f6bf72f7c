#pragma once

#include <functional>
#include <initializer_list>

class QWidget;
struct Services;

// The Print Me rule the report windows share. Without any installed printer
// it explains and returns false; nothing else happens.
bool printerInstalled(Services& services);

// Prints the window's image on the default printer with the given buttons
// hidden, so the paper shows the report and no buttons. `around` runs just
// before the printing with true and just after it with false. A printer that
// fails is reported in a message box; the program goes on.
void printWithoutButtons(QWidget& window, std::initializer_list<QWidget*> buttons,
                         Services& services, const std::function<void(bool printing)>& around = {});
