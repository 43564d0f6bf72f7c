#include <stdexcept>

#include <QFileInfo>
#include <QLabel>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/printerservice.h"
#include "support/realprintersmainwindow.h"

namespace {

// ctest points CUPS_SERVER at a socket where nothing listens; anywhere else
// this test might print on a real printer.
TEST(NoPrinter, NoneIsCountedAndPrintingThrowsInsteadOfCrashing) {
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    ASSERT_FALSE(server.isEmpty() || QFileInfo::exists(server))
        << "run through ctest, which sets CUPS_SERVER to a socket where nothing listens";

    QtPrinterService printers;
    EXPECT_EQ(printers.printerCount(), 0);
    QLabel window(QStringLiteral("Print Me"));
    window.resize(100, 40);
    EXPECT_THROW(printers.printWindowImage(window), std::runtime_error);
}

TEST(NoPrinter, PrintMeOnAReportExplainsThatThereIsNone) {
    RealPrintersMainWindow real;
    RackMain& window = real.window;
    ScriptedMessageBoxes& boxes = real.boxes;
    window.show();
    window.findChild<QAction*>(QStringLiteral("ReportRack"))->trigger();
    boxes.clear();
    for (const char* name : {"ItemReportForm", "MessageReportForm", "grForm"}) {
        SCOPED_TRACE(name);
        auto* form = window.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(form, nullptr);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("printmebutton")),
                          Qt::LeftButton);
    }
    ASSERT_EQ(boxes.shown().size(), 3u);
    for (const auto& shown : boxes.shown()) {
        EXPECT_EQ(shown.text, QStringLiteral(" There is no printer configured on your system; "
                                             "Please configure a printer before trying to print"));
    }
}

}  // namespace
