#include "platform/printerservice.h"

#include <stdexcept>
#include <string>

#include <cups/cups.h>

#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QWidget>

namespace {

// The windows are drawn in screen pixels at this density; the print keeps their
// physical size whatever the printer's resolution.
constexpr double kScreenDpi = 96.0;

// The client area: below the menu bar of a main window, the whole widget otherwise.
QWidget& clientAreaOf(QWidget& window) {
    if (auto* mainWindow = qobject_cast<QMainWindow*>(&window)) {
        if (QWidget* central = mainWindow->centralWidget()) return *central;
    }
    return window;
}

}  // namespace

int QtPrinterService::printerCount() const {
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

// On Linux the print system renders with the fonts installed for the screen.
QStringList QtPrinterService::defaultPrinterFontNames() const { return QFontDatabase::families(); }

QStringList QtPrinterService::screenFontNames() const { return QFontDatabase::families(); }

void QtPrinterService::printWindowImage(QWidget& window) {
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) throw std::runtime_error("There is no default printer.");

    // Qt hands a print job to CUPS but ignores CUPS's answer, so a job the
    // printer refuses would pass for printed. The page is therefore written to
    // a file in the printer's own format and sent from here.
    QTemporaryFile document;
    if (!document.open()) throw std::runtime_error("The page could not be prepared for printing.");
    const QPixmap image = clientAreaOf(window).grab();
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setOutputFileName(document.fileName());
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("The printer could not be opened.");

    // The window as it looks: without this Qt stores the image as JPEG, which
    // smears the edges of the text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    const double scale = printer.resolution() / kScreenDpi;
    const QSizeF logical = image.deviceIndependentSize();
    painter.drawPixmap(QRectF(0.0, 0.0, logical.width() * scale, logical.height() * scale), image,
                       QRectF(image.rect()));
    if (!painter.end()) throw std::runtime_error("The window image could not be printed.");

    // A queue's instance ("queue/instance") is a set of options kept on this
    // machine; CUPS itself knows only the queue.
    const QByteArray queue = target.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray title = window.windowTitle().toLocal8Bit();
    if (cupsPrintFile(queue.constData(), QFile::encodeName(document.fileName()).constData(),
                      title.constData(), 0, nullptr) == 0) {
        throw std::runtime_error(std::string("The printer refused the job: ") +
                                 cupsLastErrorString());
    }
}
