#include <stdexcept>

#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include "platform/printerservice.h"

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

}  // namespace
