#include "fonts/fontsetup.h"

#include <stdexcept>

#include <QByteArray>
#include <QtGlobal>

bool fontsOffered() {
    const QByteArray setup = qgetenv("STACKWRIGHT_EXPECT_FONTS");
    if (setup == "offered") return true;
    if (setup == "missing") return false;
    throw std::runtime_error(
        "STACKWRIGHT_EXPECT_FONTS must be \"offered\" or \"missing\", with FONTCONFIG_FILE naming "
        "the matching fonts-*.conf of the build tree; run the font tests through ctest");
}

QStringList reportFontFamilies() {
    return {QStringLiteral("Arial"), QStringLiteral("Bookman Old Style"),
            QStringLiteral("Britannic Bold")};
}
