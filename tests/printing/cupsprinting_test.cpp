#include <memory>
#include <string>
#include <vector>

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrinterInfo>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/printerservice.h"
#include "platform/textsurface.h"
#include "printing/pagecomparison.h"
#include "printing/printedpages.h"
#include "printing/printtool.h"

namespace {

// Yellow text on a blue ground, a picture no blank or shifted page passes for.
std::unique_ptr<QLabel> recognisableLabel(QWidget* parent = nullptr) {
    auto label = std::make_unique<QLabel>(QStringLiteral("Print Me"), parent);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, QColor(0, 70, 160));
    colours.setColor(QPalette::WindowText, QColor(255, 220, 0));
    label->setPalette(colours);
    label->setAutoFillBackground(true);
    QFont font = label->font();
    font.setPixelSize(28);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->resize(240, 90);
    return label;
}

// A report window's size with a few lines of report text: dark text, sparse,
// on the window's background.
std::unique_ptr<QWidget> reportLikeWindow() {
    auto window = std::make_unique<QWidget>();
    window->resize(545, 421);
    auto* surface = new TextSurface(window.get());
    surface->setLines({"", "QNL Rack Message Report  (Version 1.02)",
                       "Date: 01-02-2003, time: 04:05:06, rack size:  24 , free U's:  11 ", "",
                       std::string(162, '-'),
                       "No server found: Consider adding a server to your rack.",
                       std::string(162, '-')});
    return window;
}

TEST(CupsPrinting, QtPrinterServiceSeesTheOneQueue) {
    EXPECT_EQ(QtPrinterService().printerCount(), 1);
}

TEST(CupsPrinting, AJobTheQueueRefusesIsReportedNotLost) {
    const QString queue = QPrinterInfo::defaultPrinterName();
    const std::unique_ptr<QLabel> label = recognisableLabel();
    const PrintedPages printed;
    runPrintTool(QStringLiteral("cupsreject"), {queue});
    EXPECT_THROW(QtPrinterService().printWindowImage(*label), std::runtime_error);
    runPrintTool(QStringLiteral("cupsaccept"), {queue});
    EXPECT_TRUE(printed.collect().empty());
}

struct PrintCase {
    std::string name;
    std::unique_ptr<QWidget> window;
    // The part of the window the page must show; the whole window when null.
    QWidget* shown;
};

TEST(CupsPrinting, APrintedWindowShowsOnThePageAsOnTheScreen) {
    auto mainWindow = std::make_unique<QMainWindow>();
    mainWindow->menuBar()->addMenu(QStringLiteral("&Rack"));
    QLabel* client = recognisableLabel().release();
    mainWindow->setCentralWidget(client);
    mainWindow->resize(240, 130);

    std::vector<PrintCase> cases;
    cases.push_back({"a plain window prints whole", recognisableLabel(), nullptr});
    cases.push_back({"report text printed on a window", reportLikeWindow(), nullptr});
    cases.push_back({"a main window prints its client area, without the menu bar",
                     std::move(mainWindow), client});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window.get()));
        const QImage expected = (c.shown != nullptr ? c.shown : c.window.get())->grab().toImage();

        const QImage page = PrintedPages::printWindow(*c.window);
        EXPECT_TRUE(pageShows(page, expected));
    }
}

// The comparison itself must not pass a print that went wrong, even for
// sparse text on a plain background.
TEST(PageComparison, FailsForABlankOrShiftedPage) {
    const std::unique_ptr<QWidget> window = reportLikeWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage expected = window->grab().toImage();
    const QImage page = PrintedPages::printWindow(*window);
    ASSERT_TRUE(pageShows(page, expected));

    const auto shifted = [&page](QPoint by) {
        QImage moved(page.size(), QImage::Format_RGB32);
        moved.fill(Qt::white);
        QPainter(&moved).drawImage(by, page);
        return moved;
    };
    EXPECT_FALSE(pageShows(shifted({1, 0}), expected)) << "one pixel to the right";
    EXPECT_FALSE(pageShows(shifted({0, -1}), expected)) << "one pixel up";
    EXPECT_FALSE(pageShows(shifted({3, 3}), expected)) << "further than the search reaches";
    QImage blank(page.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_FALSE(pageShows(blank, expected));
}

}  // namespace
