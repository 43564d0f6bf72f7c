#pragma once

#include <vector>

#include <QImage>
#include <QStringList>

class QWidget;

// The pages that came out of the printing tests' own print system: the cupsd
// fixture's default queue writes each job as a PDF file into the folder named
// by STACKWRIGHT_PRINT_OUTPUT. Construct one before printing, print (through
// QtPrinterService or a window's Print Me button), then collect():
//
//     PrintedPages printed;
//     QTest::mouseClick(printMeButton, Qt::LeftButton);
//     const std::vector<QImage> pages = printed.collect();
//
// Everything here throws std::runtime_error, saying what went wrong, when the
// print system does not answer or a tool fails; every wait has a time limit.
class PrintedPages {
public:
    // Notes the PDFs printed so far, so that collect() returns only later ones.
    PrintedPages();

    // Waits until the print queue is empty, then returns every page printed
    // since construction, job after job, each rendered at 96 dpi, the screen's
    // density, so that a window's image shows at its own size.
    std::vector<QImage> collect() const;

    // Prints the window with QtPrinterService::printWindowImage and returns the
    // one page that came out; throws when there is not exactly one.
    static QImage printWindow(QWidget& window);

private:
    QStringList before_;
};
