#pragma once

#include <functional>

#include "platform/printerservice.h"

// Printers and fonts as a test sets them up; printing records the window's
// objectName instead of sending anything anywhere, and fails like the real
// service when there is no printer.
class FakePrinterService : public PrinterService {
public:
    int printerCount() const override { return printerCount_; }
    QStringList defaultPrinterFontNames() const override { return printerFonts_; }
    QStringList screenFontNames() const override { return screenFonts_; }
    void printWindowImage(QWidget& window) override;

    void setPrinterCount(int count) { printerCount_ = count; }
    void setDefaultPrinterFontNames(const QStringList& names) { printerFonts_ = names; }
    void setScreenFontNames(const QStringList& names) { screenFonts_ = names; }
    // From now on every print throws, as a printer failing mid-job would.
    void setFailPrinting(bool fail) { failPrinting_ = fail; }
    // Runs with the window at the moment it is printed, to see what the paper would.
    void setOnPrint(std::function<void(QWidget&)> look) { onPrint_ = std::move(look); }

    // The objectName of every window printed, in order; failed prints are not listed.
    const QStringList& printedWindows() const { return printed_; }

private:
    int printerCount_ = 1;
    QStringList printerFonts_;
    QStringList screenFonts_;
    bool failPrinting_ = false;
    std::function<void(QWidget&)> onPrint_;
    QStringList printed_;
};
