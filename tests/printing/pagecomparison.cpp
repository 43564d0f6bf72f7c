#include "printing/pagecomparison.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kPointsPerInch = 72.0;
// A pixel "differs" when one of its channels is off by more than this. Text
// comes back from the print system hinted for another resolution, so its
// edges may be off by a third; missing text is off by far more.
constexpr int kChannelTolerance = 96;
// Share of differing pixels a good print may have: the blurred edges.
constexpr double kDifferingShareLimit = 0.01;
// How far around the origin a better fit is looked for, in pixels. One is
// enough: a shifted print fits better a pixel off, in its direction, than at
// the origin.
constexpr int kSearchRadius = 1;

struct Difference {
    double mean = 0;            // mean absolute difference per channel, 0..255
    double differingShare = 0;  // share of pixels beyond the tolerance
};

// Both images are RGB32 here; QImage::pixel() would be far slower.
QRgb pixelAt(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// The colour a faithful print gives the page pixel whose top-left corner lies
// at (u, v) in the image's own pixels: the image on white paper, each image
// pixel weighted by how much of the page pixel it covers.
QRgb faithfulPixel(const QImage& image, double u, double v) {
    const int left = static_cast<int>(std::floor(u));
    const int top = static_cast<int>(std::floor(v));
    const double right = u - left;  // the share of the next column
    const double lower = v - top;   // the share of the next row
    double red = 0, green = 0, blue = 0;
    for (int dy = 0; dy <= 1; ++dy) {
        for (int dx = 0; dx <= 1; ++dx) {
            const double weight = (dx == 0 ? 1 - right : right) * (dy == 0 ? 1 - lower : lower);
            const int x = left + dx;
            const int y = top + dy;
            const bool inside = x >= 0 && y >= 0 && x < image.width() && y < image.height();
            const QRgb colour = inside ? pixelAt(image, x, y) : qRgb(255, 255, 255);
            red += weight * qRed(colour);
            green += weight * qGreen(colour);
            blue += weight * qBlue(colour);
        }
    }
    return qRgb(static_cast<int>(std::lround(red)), static_cast<int>(std::lround(green)),
                static_cast<int>(std::lround(blue)));
}

// How much of the page pixel whose top-left corner lies at (u, v) in the
// image's own pixels the image covers, 0..1.
double coverage(const QImage& image, double u, double v) {
    const double across =
        std::max(0.0, std::min(u + 1, static_cast<double>(image.width())) - std::max(u, 0.0));
    const double down =
        std::max(0.0, std::min(v + 1, static_cast<double>(image.height())) - std::max(v, 0.0));
    return across * down;
}

// Compares the page around the image placed at `at` with a faithful print of
// it there; parts that fall off the page count as fully different. Page
// pixels that the image's edge cuts are left out: renderers fill them whole,
// blend them or leave them white.
Difference compareAt(const QImage& page, const QImage& expected, QPointF at) {
    const QRect area(
        QPoint(static_cast<int>(std::floor(at.x())) - 1, static_cast<int>(std::floor(at.y())) - 1),
        expected.size() + QSize(3, 3));
    double total = 0;
    qint64 compared = 0;
    qint64 differing = 0;
    for (int pageY = area.top(); pageY <= area.bottom(); ++pageY) {
        for (int pageX = area.left(); pageX <= area.right(); ++pageX) {
            const double u = pageX - at.x();
            const double v = pageY - at.y();
            const double covered = coverage(expected, u, v);
            if (covered > 0 && covered < 1) continue;
            ++compared;
            if (!page.rect().contains(pageX, pageY)) {
                total += 255.0;
                ++differing;
                continue;
            }
            const QRgb want = faithfulPixel(expected, u, v);
            const QRgb got = pixelAt(page, pageX, pageY);
            const int red = std::abs(qRed(want) - qRed(got));
            const int green = std::abs(qGreen(want) - qGreen(got));
            const int blue = std::abs(qBlue(want) - qBlue(got));
            total += (red + green + blue) / 3.0;
            if (std::max({red, green, blue}) > kChannelTolerance) ++differing;
        }
    }
    const double pixels = static_cast<double>(compared);
    return {total / pixels, static_cast<double>(differing) / pixels};
}

QString saveForALook(const QImage& page, const QImage& expected) {
    const QString output = qEnvironmentVariable("STACKWRIGHT_PRINT_OUTPUT");
    if (output.isEmpty()) return QStringLiteral("(not saved: STACKWRIGHT_PRINT_OUTPUT is not set)");
    static int failures = 0;
    ++failures;
    const QDir folder(output + QStringLiteral("/.."));
    const QString pagePath =
        folder.absoluteFilePath(QStringLiteral("mismatch-%1-page.png").arg(failures));
    const QString expectedPath =
        folder.absoluteFilePath(QStringLiteral("mismatch-%1-expected.png").arg(failures));
    page.save(pagePath);
    expected.save(expectedPath);
    return pagePath + QStringLiteral(" and ") + expectedPath;
}

}  // namespace

QPointF printedImageOrigin() {
    const QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // In points, which QPageLayout keeps exactly; its inches are rounded.
    return printer.pageLayout().paintRect(QPageLayout::Point).topLeft() * kScreenDpi /
           kPointsPerInch;
}

testing::AssertionResult pageShows(const QImage& page, const QImage& expected) {
    if (page.isNull() || expected.isNull() || expected.width() == 0 || expected.height() == 0) {
        return testing::AssertionFailure() << "nothing to compare: an empty page or image";
    }
    const QImage pageRgb = page.convertToFormat(QImage::Format_RGB32);
    const QImage expectedRgb = expected.convertToFormat(QImage::Format_RGB32);
    const QPointF origin = printedImageOrigin();

    const Difference atOrigin = compareAt(pageRgb, expectedRgb, origin);
    QPoint bestShift;
    double bestMean = atOrigin.mean;
    for (int dy = -kSearchRadius; dy <= kSearchRadius; ++dy) {
        for (int dx = -kSearchRadius; dx <= kSearchRadius; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const double mean = compareAt(pageRgb, expectedRgb, origin + QPointF(dx, dy)).mean;
            if (mean < bestMean) {
                bestMean = mean;
                bestShift = QPoint(dx, dy);
            }
        }
    }
    if (bestShift.isNull() && atOrigin.differingShare <= kDifferingShareLimit) {
        return testing::AssertionSuccess();
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "the page does not show the " << expected.width() << " x " << expected.height()
            << " image at (" << origin.x() << ", " << origin.y()
            << "): " << atOrigin.differingShare * 100 << "% of its pixels differ (at most "
            << kDifferingShareLimit * 100 << "% may), mean difference " << atOrigin.mean << "; ";
    if (bestShift.isNull()) {
        failure << "no shift fits better";
    } else {
        failure << "it fits better shifted by (" << bestShift.x() << ", " << bestShift.y()
                << "), mean difference " << bestMean;
    }
    return failure << ". Saved: " << saveForALook(pageRgb, expectedRgb).toStdString();
}
