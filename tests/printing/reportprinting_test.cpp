#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/optionbutton.h"
#include "printing/pagecomparison.h"
#include "printing/printedpages.h"
#include "report/grform.h"
#include "support/realprintersmainwindow.h"

namespace {

// The main window with the real printers, a small rack and its reports shown.
class ReportPrinting : public ::testing::Test, protected RealPrintersMainWindow {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.instant_Click();
        QTest::mouseClick(window.findChild<OptionButton*>(QStringLiteral("Rack24")),
                          Qt::LeftButton);
        for (std::int16_t kind : {std::int16_t{2}, std::int16_t{0}}) {
            window.ItemPool_Click(kind);
            window.ItemPool_DblClick(kind);
        }
        window.findChild<QAction*>(QStringLiteral("ReportRack"))->trigger();
    }
    QWidget* form(const char* name) const {
        return window.findChild<QWidget*>(QLatin1String(name));
    }
    QPushButton* button(QWidget* on, const char* name) const {
        return on->findChild<QPushButton*>(QLatin1String(name));
    }
    // What the paper should show: the window as it is, without its buttons.
    QImage withoutButtons(QWidget* on) const {
        button(on, "okbutton")->hide();
        button(on, "printmebutton")->hide();
        const QImage image = on->grab().toImage();
        button(on, "okbutton")->show();
        button(on, "printmebutton")->show();
        return image;
    }
};

TEST_F(ReportPrinting, PrintMeSendsTheItemReportAsItStandsOnTheScreen) {
    QWidget* items = form("ItemReportForm");
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(items));
    const QImage expected = withoutButtons(items);

    const PrintedPages printed;
    QTest::mouseClick(button(items, "printmebutton"), Qt::LeftButton);
    const std::vector<QImage> pages = printed.collect();

    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pageShows(pages[0], expected));
    EXPECT_TRUE(button(items, "printmebutton")->isVisible());
}

TEST_F(ReportPrinting, TheGraphicalReportPrintsWhenThePrinterHasItsFonts) {
    QWidget* graphical = form("grForm");
    ASSERT_NE(graphical, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graphical));

    const PrintedPages printed;
    QTest::mouseClick(button(graphical, "printmebutton"), Qt::LeftButton);
    const std::vector<QImage> pages = printed.collect();

    EXPECT_TRUE(boxes.shown().empty()) << "the set-up offers the three fonts";
    ASSERT_EQ(pages.size(), 1u);
    auto* heading = graphical->findChild<QLabel*>(QStringLiteral("Label3"));
    const QColor purple = heading->palette().color(QPalette::WindowText);
    heading->setStyleSheet(QString());
    QPalette paper = heading->palette();
    paper.setColor(QPalette::WindowText, graphical->palette().color(QPalette::WindowText));
    heading->setPalette(paper);
    graphical->findChild<QLabel*>(QStringLiteral("Label4"))->setPalette(paper);
    EXPECT_TRUE(pageShows(pages[0], withoutButtons(graphical))) << "headings as on paper";
    EXPECT_EQ(purple, QColor(128, 0, 128)) << "purple again on the screen";
}

}  // namespace
