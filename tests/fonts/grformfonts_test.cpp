#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "fonts/fontsetup.h"
#include "platform/optionbutton.h"
#include "platform/picturebox.h"
#include "report/grform.h"
#include "support/realprintersmainwindow.h"

namespace {

// The graphical report window's font checks against the fonts this process
// really has: the three warnings and their fallbacks, or neither.
TEST(GrFormFonts, TheFirstAddWarnsForEveryReportFontTheScreenLacks) {
    RealPrintersMainWindow real;
    RackMain& window = real.window;
    const ScriptedMessageBoxes& boxes = real.boxes;
    window.show();
    window.instant_Click();
    QTest::mouseClick(window.findChild<OptionButton*>(QStringLiteral("Rack44")), Qt::LeftButton);
    window.ItemPool_Click(0);
    window.ItemPool_DblClick(0);

    auto* report = window.findChild<GrForm*>(QStringLiteral("grForm"));
    ASSERT_NE(report, nullptr);
    const auto* title = report->findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* heading = report->findChild<QLabel*>(QStringLiteral("Label3"));
    if (fontsOffered()) {
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(QFontInfo(report->itemdesc(0)->font()).family(), QStringLiteral("Arial"));
        EXPECT_EQ(QFontInfo(title->font()).family(), QStringLiteral("Bookman Old Style"));
        EXPECT_EQ(QFontInfo(heading->font()).family(), QStringLiteral("Britannic Bold"));
        return;
    }
    ASSERT_EQ(boxes.shown().size(), 3u);
    const char* lacking[] = {"Arial", "Bookman Old Style", "Britannic Bold"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(boxes.shown()[i].text.startsWith(
            QStringLiteral(" The %1 font type is not installed").arg(QLatin1String(lacking[i]))))
            << i;
    }
    // The nearest Linux has to the original "terminal" and "system" fonts.
    EXPECT_TRUE(QFontInfo(report->itemdesc(0)->font()).fixedPitch());
    EXPECT_EQ(QFontInfo(title->font()).family(),
              QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    EXPECT_TRUE(window.findChild<PictureBox*>(QStringLiteral("RackItemPics_0"))->isVisible());
}

}  // namespace
