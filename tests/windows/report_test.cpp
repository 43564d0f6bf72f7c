#include <algorithm>
#include <stdexcept>

#include <QAccessible>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>

#include "rackbuildfixture.h"
#include "report/itemreport.h"
#include "platform/textsurface.h"
#include "report/textreportform.h"
#include "support/exposedaswindow.h"

namespace {

// A clock that stops working at its nth reading (counting from 1), as a
// report that fails half way would.
class FailingClock : public Clock {
public:
    LocalDateTime now() const override {
        if (++readings_ == failAt) throw std::runtime_error("no time today");
        return {2026, 12, 12, 9, 5, 30};
    }
    int failAt = 0;

private:
    mutable int readings_ = 0;
};

class ReportTest : public RackBuildTest {
protected:
    void SetUp() override {
        RackBuildTest::SetUp();
        instantMove(true);
        clock.set({2026, 12, 12, 9, 5, 30});
    }
    void reportRack() { action(QStringLiteral("ReportRack"))->trigger(); }
    TextReportForm* textReport(const char* name) const {
        return window->findChild<TextReportForm*>(QLatin1String(name));
    }
    QPushButton* button(QWidget* form, const char* name) const {
        return form->findChild<QPushButton*>(QLatin1String(name));
    }
    QLabel* heading(const char* name) const {
        return report()->findChild<QLabel*>(QLatin1String(name));
    }
};

TEST_F(ReportTest, NoRackGivesTwoMessagesAndThreeWindows) {
    child<QLineEdit>(QStringLiteral("idinfo_1"))->setText(QStringLiteral("Order 4711"));
    reportRack();

    TextReportForm* items = textReport("ItemReportForm");
    TextReportForm* messages = textReport("MessageReportForm");
    ASSERT_NE(items, nullptr);
    ASSERT_NE(messages, nullptr);
    ASSERT_NE(report(), nullptr);
    for (QWidget* form : {static_cast<QWidget*>(items), static_cast<QWidget*>(messages),
                          static_cast<QWidget*>(report())}) {
        EXPECT_TRUE(form->isVisible()) << form->objectName().toStdString();
    }
    EXPECT_EQ(items->windowTitle(), QStringLiteral("Item Report"));
    EXPECT_EQ(messages->windowTitle(), QStringLiteral("Message Report"));

    const QStringList lines = messages->printedLines();
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Order 4711"));
    EXPECT_EQ(lines[2], QStringLiteral("QNL Rack Message Report  (Version 1.02)"));
    EXPECT_EQ(lines[3],
              QStringLiteral("Date: 12-12-2026, time: 09:05:30, rack size:  0 , free U's:  0 "));
    EXPECT_EQ(lines[6], QStringLiteral("No server found: Consider adding a server to your rack."));
    EXPECT_EQ(lines[7],
              QStringLiteral("UPS suggestion: No UPS's found; consider adding one or more."));
    EXPECT_EQ(lines[8], QString(162, QLatin1Char('-')));
    EXPECT_TRUE(items->printedLines().contains(QStringLiteral(
        "Warnings and/or suggestions were generated for this configuration (see Message "
        "Report).")));
    EXPECT_EQ(window->vars().MessageCount, 0) << "the list is emptied at the end";
    EXPECT_FALSE(window->vars().HasMessages);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ReportTest, TheItemReportWindowShowsTheCoreReportLineForLine) {
    chooseRack(24);
    addAll({kUps, kServer});
    reportRack();
    QStringList expected;
    // The UPS stands at the bottom and carries the server: nothing to warn about.
    for (const std::string& line :
         itemReportLines({"", "", "", ""}, clock.now(), shared, window->vars())) {
        expected << QString::fromStdString(line);
    }
    EXPECT_EQ(textReport("ItemReportForm")->printedLines(), expected);
}

TEST_F(ReportTest, TheTextReportsShowTheirWidestLinesWhole) {
    chooseRack(44);
    // A UPS standing on a server draws the longest message there is.
    std::vector<PosRec> items{kServer, kUps};
    items.resize(20, kSwitchBox);
    addAll(items);
    ASSERT_EQ(shared.RackItemCount, 20);
    reportRack();

    struct Case {
        const char* form;
        int widestColumns;  // the table ends in column 100
    };
    for (const Case& c : {Case{"ItemReportForm", 100}, Case{"MessageReportForm", 94}}) {
        SCOPED_TRACE(c.form);
        const TextSurface* surface = textReport(c.form)->findChild<TextSurface*>();
        ASSERT_NE(surface, nullptr);
        const QFontMetricsF measure(surface->font());
        int widest = 0;
        for (QString line : textReport(c.form)->printedLines()) {
            // The rules of hyphens run past the edge, as the reports have them.
            if (!line.isEmpty() && line.count(QLatin1Char('-')) == line.size()) continue;
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            widest = std::max(widest, static_cast<int>(line.size()));
            EXPECT_LE(measure.horizontalAdvance(line), surface->viewport()->width())
                << line.toStdString();
        }
        EXPECT_EQ(widest, c.widestColumns);
    }
}

TEST_F(ReportTest, TheGraphicalReportStacksPicturesAndPushesCaptionsUp) {
    chooseRack(44);
    addAll({kServer, kSwitchBox, kSwitchBox});
    reportRack();

    PictureBox* rack = report()->findChild<PictureBox*>(QStringLiteral("grRackPic"));
    EXPECT_EQ(rack->twips(), (TwipsRect{2370, 1740, 1185, 4215}));
    EXPECT_EQ(rack->picture().toImage(),
              child<PictureBox>(QStringLiteral("Pic44URack"))->picture().toImage());
    const int pictureTops[] = {4990, 4900, 4810};
    const int captionTops[] = {5290, 4885, 4735};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        PictureBox* copy = report()->grpic(p);
        EXPECT_TRUE(copy->isVisible());
        EXPECT_EQ(copy->twips(), (TwipsRect{2440, pictureTops[p], 1015, p == 0 ? 700 : 70}));
        EXPECT_EQ(copy->picture().toImage(), box(p)->picture().toImage());
        EXPECT_EQ(twipsOf(caption(p)), (TwipsRect{3655, captionTops[p], 4500, 150}));
        EXPECT_TRUE(caption(p)->isVisible());
    }
    EXPECT_TRUE(report()->printedLines().contains(
        QStringLiteral("Date: 12-12-2026, time: 09:05:30, rack size:  44 , free U's:  34 ")));
}

TEST_F(ReportTest, TheHeadingNamesTheRackTheReportDraws) {
    chooseRack(24);
    add(kServer.Kind);
    clearRack();
    chooseRack(44);
    add(kServer.Kind);
    EXPECT_EQ(heading("Label2")->text(), QStringLiteral("24U")) << "as loaded";
    reportRack();
    EXPECT_EQ(heading("Label2")->text(), QStringLiteral("44U"));
}

TEST_F(ReportTest, AReportAfterTheWindowWasClosedStillHasEveryCaption) {
    chooseRack(44);
    addAll({kServer, kUps});
    reportRack();
    closeFromFrame(report());
    reportRack();
    for (int p = 0; p < 2; ++p) {
        EXPECT_TRUE(caption(p)->isVisible()) << p;
        EXPECT_FALSE(caption(p)->text().isEmpty()) << p;
    }
}

TEST_F(ReportTest, EachReportFailsAloneWithItsOwnMessage) {
    struct Case {
        const char* name;
        int failingReading;
        const char* message;
        MsgIcon icon;
        const char* unloaded;
    };
    const Case cases[] = {
        {"item report", 1, "Can NOT load Items report.  Could be running low on memory",
         MsgIcon::Exclamation, "ItemReportForm"},
        {"message report", 2, "Can NOT load report.  Could be running low on memory",
         MsgIcon::Exclamation, "MessageReportForm"},
        {"graphical report", 3, " Can NOT Load Graphics Report.  Could be running low on memory",
         MsgIcon::Critical, "grForm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailingClock failing;
        failing.failAt = c.failingReading;
        Services failingServices{boxes, printers, yielder, failing};
        ProgramState otherShared;
        RackMain other(otherShared, failingServices);
        other.show();
        boxes.clear();
        other.findChild<QAction*>(QStringLiteral("ReportRack"))->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QLatin1String(c.message));
        EXPECT_EQ(boxes.shown()[0].kind, (MsgBoxKind{MsgButtons::Ok, c.icon}));
        EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("QNL Stackwright"));
        for (const char* form : {"ItemReportForm", "MessageReportForm", "grForm"}) {
            const bool shouldBeThere = QLatin1String(form) != QLatin1String(c.unloaded);
            QWidget* found = other.findChild<QWidget*>(QLatin1String(form));
            EXPECT_EQ(found != nullptr, shouldBeThere) << form;
            if (found) {
                EXPECT_TRUE(found->isVisible()) << form;
            }
        }
        EXPECT_EQ(other.vars().MessageCount, 0) << "the list is emptied all the same";
    }
}

TEST_F(ReportTest, PrintMeWithoutAPrinterOnlyExplains) {
    reportRack();
    printers.setPrinterCount(0);
    for (QWidget* form : {static_cast<QWidget*>(textReport("ItemReportForm")),
                          static_cast<QWidget*>(textReport("MessageReportForm")),
                          static_cast<QWidget*>(report())}) {
        SCOPED_TRACE(form->objectName().toStdString());
        boxes.clear();
        QTest::mouseClick(button(form, "printmebutton"), Qt::LeftButton);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text,
                  QStringLiteral(" There is no printer configured on your system; Please "
                                 "configure a printer before trying to print"));
        EXPECT_EQ(boxes.shown()[0].kind, (MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation}));
        EXPECT_TRUE(button(form, "okbutton")->isVisible());
    }
    EXPECT_TRUE(printers.printedWindows().isEmpty());
}

TEST_F(ReportTest, PrintMePrintsTheWindowWithoutItsButtons) {
    reportRack();
    for (const char* name : {"ItemReportForm", "MessageReportForm"}) {
        SCOPED_TRACE(name);
        QWidget* form = textReport(name);
        bool buttonsOnPaper = true;
        printers.setOnPrint([&](QWidget& printed) {
            buttonsOnPaper = button(&printed, "okbutton")->isVisible() ||
                             button(&printed, "printmebutton")->isVisible();
        });
        QTest::mouseClick(button(form, "printmebutton"), Qt::LeftButton);
        EXPECT_FALSE(buttonsOnPaper);
        EXPECT_EQ(printers.printedWindows().last(), QLatin1String(name));
        EXPECT_TRUE(button(form, "okbutton")->isVisible());
        EXPECT_TRUE(button(form, "printmebutton")->isVisible());
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ReportTest, AFailingPrinterIsReportedAndTheWindowStaysWhole) {
    reportRack();
    printers.setFailPrinting(true);
    QWidget* form = textReport("ItemReportForm");
    QTest::mouseClick(button(form, "printmebutton"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(
        boxes.shown()[0].text.startsWith(QStringLiteral("The report could not be printed")));
    EXPECT_TRUE(button(form, "printmebutton")->isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ReportTest, TheGraphicalReportPrintsOnlyWhenThePrinterHasItsFonts) {
    chooseRack(44);
    add(kServer.Kind);
    reportRack();
    printers.setDefaultPrinterFontNames({QStringLiteral("Arial")});
    QTest::mouseClick(button(report(), "printmebutton"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("Bookman Old Style")));
    EXPECT_TRUE(boxes.shown()[1].text.contains(QStringLiteral("Britannic Bold")));
    EXPECT_TRUE(printers.printedWindows().isEmpty());

    printers.setDefaultPrinterFontNames({QStringLiteral("Britannic Bold"),
                                         QStringLiteral("Bookman Old Style"),
                                         QStringLiteral("Arial")});
    QColor onPaper;
    bool buttonsOnPaper = true;
    printers.setOnPrint([&](QWidget& printed) {
        onPaper = heading("Label3")->palette().color(QPalette::WindowText);
        buttonsOnPaper = button(&printed, "okbutton")->isVisible();
    });
    boxes.clear();
    QTest::mouseClick(button(report(), "printmebutton"), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(printers.printedWindows(), QStringList{QStringLiteral("grForm")});
    EXPECT_EQ(onPaper, report()->palette().color(QPalette::WindowText));
    EXPECT_FALSE(buttonsOnPaper);
    EXPECT_EQ(heading("Label3")->palette().color(QPalette::WindowText), QColor(128, 0, 128));
}

TEST_F(ReportTest, ScreenReadersReadTheReportsAndTheirWindows) {
    chooseRack(24);
    add(kServer.Kind);
    reportRack();
    for (const char* name : {"ItemReportForm", "MessageReportForm"}) {
        SCOPED_TRACE(name);
        TextReportForm* form = textReport(name);
        EXPECT_TRUE(exposedAsWindow(form, form->windowTitle()));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(
            form->findChild<QWidget*>(QStringLiteral("report")));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->state().readOnly);
        EXPECT_TRUE(text->state().multiLine);
        ASSERT_NE(text->textInterface(), nullptr);
        EXPECT_TRUE(text->textInterface()
                        ->text(0, text->textInterface()->characterCount())
                        .contains(QStringLiteral("(Version 1.02)")));
    }
}

TEST_F(ReportTest, ReportRackWaitsForAFlyingItem) {
    chooseRack(44);
    instantMove(false);
    showModel(kServer.Kind, 0);
    atYield(2, [this] { reportRack(); });
    QTest::mouseDClick(palette(0), Qt::LeftButton);
    yielder.setHook({});
    EXPECT_EQ(textReport("ItemReportForm"), nullptr);
}

}  // namespace
