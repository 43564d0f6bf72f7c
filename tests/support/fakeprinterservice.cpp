#include "support/fakeprinterservice.h"

#include <stdexcept>

#include <QWidget>

void FakePrinterService::printWindowImage(QWidget& window) {
    if (printerCount_ <= 0) throw std::runtime_error("There is no default printer.");
    if (onPrint_) onPrint_(window);
    if (failPrinting_) throw std::runtime_error("printing failed (scripted)");
    printed_.append(window.objectName());
}
