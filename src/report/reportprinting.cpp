/*
 * Holds the Print Me steps the report windows share. First a check that some printer exists, then
 * a print of the window's image with chosen buttons hidden and an optional callback run around the
 * print.
 */
#include "report/reportprinting.h"

#include <stdexcept>
#include <vector>

#include <QWidget>

#include "catalogue/producttexts.h"
#include "platform/messageboxservice.h"
#include "platform/printerservice.h"
#include "platform/services.h"

namespace {

void warn(Services& services, const QString& text) {
    services.messageBoxes.show(text, MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation},
                               QLatin1String(ProductTag));
}

}  // namespace

bool printerInstalled(Services& services) {
    if (services.printers.printerCount() > 0) return true;
    warn(services, QStringLiteral(" There is no printer configured on your system; Please "
                                  "configure a printer before trying to print"));
    return false;
}

void printWithoutButtons(QWidget& window, std::initializer_list<QWidget*> buttons,
                         Services& services, const std::function<void(bool printing)>& around) {
    const std::vector<QWidget*> hidden(buttons);
    for (QWidget* button : hidden) button->hide();
    // around(true) runs after the buttons are hidden, so whatever it changes appears in the
    // printed image.
    if (around) around(true);
    QString failure;
    // Only std::runtime_error is caught here. On success or on that error, around(false) and the
    // showing of the buttons both still run, so the window gets its buttons back.
    try {
        services.printers.printWindowImage(window);
    } catch (const std::runtime_error& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (around) around(false);
    for (QWidget* button : hidden) button->show();
    // Told after the buttons are back, so the window is whole behind the box.
    if (!failure.isEmpty()) {
        warn(services, QStringLiteral("The report could not be printed.  ") + failure);
    }
}
