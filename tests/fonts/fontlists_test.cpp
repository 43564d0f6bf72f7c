#include <string>
#include <vector>

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

#include "fonts/fontsetup.h"
#include "platform/legacyfonts.h"
#include "platform/printerservice.h"
#include "support/valueprinters.h"

namespace {

struct FontList {
    std::string name;
    QStringList families;
};

TEST(FontLists, HoldTheReportFontsByExactNameWhenTheSetUpOffersThem) {
    const bool offered = fontsOffered();
    QtPrinterService printers;
    const std::vector<FontList> lists = {
        {"screen", printers.screenFontNames()},
        {"default printer", printers.defaultPrinterFontNames()},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.name);
        for (const QString& family : reportFontFamilies()) {
            SCOPED_TRACE(family.toStdString());
            EXPECT_EQ(list.families.contains(family, Qt::CaseSensitive), offered);
            EXPECT_FALSE(list.families.contains(family.toLower(), Qt::CaseSensitive))
                << "only the exact name";
        }
    }
}

TEST(FontLists, TheWindowFontStillFindsItsFreeSubstitute) {
    // The offered fonts are renamed copies of Liberation fonts; the originals
    // must keep their own names for the window font to find them.
    const QFontInfo shown(windowFont(false));
    EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Serif")));
    EXPECT_TRUE(QFontInfo(windowFixedFont()).fixedPitch());
}

}  // namespace
