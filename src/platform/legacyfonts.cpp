#include "platform/legacyfonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace {

constexpr double kDesignDpi = 96.0;
constexpr double kPointsPerInch = 72.0;
constexpr double kWindowPoints = 8.25;

// Pixels, not points: the windows were laid out at 96 dpi and their twips
// do not grow with the screen's dpi, so neither may the text.
int designPixels(double points) {
    return static_cast<int>(std::lround(points * kDesignDpi / kPointsPerInch));
}

}  // namespace

void installFontSubstitutes() {
    // Free fonts drawn to the metrics of the Windows sans serifs, best first.
    const QStringList metricCompatible{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                       QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), metricCompatible);
    QFont::insertSubstitutions(QStringLiteral("Arial"), metricCompatible);
}

QFont legacyFont(const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(designPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont windowFont(bool bold) {
    return legacyFont(QStringLiteral("MS Sans Serif"), kWindowPoints, bold);
}

QFont windowFixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(designPixels(kWindowPoints));
    return font;
}

QFont windowFixedFontFitting(int columns, int widthPixels) {
    QFont font = windowFixedFont();
    const QString row(columns, QLatin1Char('W'));
    for (int pixels = font.pixelSize(); pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(row) <= widthPixels) break;
    }
    return font;
}
