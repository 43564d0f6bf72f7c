// Tells whether the X screen shows a picture at a given place, pixel for
// pixel, so the end-to-end scripts can check from outside what the program
// drew. Exits 0 when it does, 1 when it does not (saying where it differs)
// and 2 when it cannot tell.
//
//   screenmatch PICTURE LEFT TOP [X Y WIDTH HEIGHT]
//
// LEFT, TOP: the screen pixel where the picture's top-left should stand.
// X Y WIDTH HEIGHT: compare only the part of the picture inside this
// rectangle of it, as a box smaller than its picture clips it; the picture
// still stands by its top-left.
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>

namespace {

// The virtual screen keeps 24-bit colours exactly; the slack only absorbs a
// colour that the server would round.
constexpr int kChannelTolerance = 8;

bool toInt(const QString& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

bool nearlyEqual(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

int usage() {
    std::fprintf(stderr, "usage: screenmatch PICTURE LEFT TOP [X Y WIDTH HEIGHT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4 && args.size() != 8) return usage();

    const QImage picture = QImage(args.at(1)).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 2;
    }
    int left = 0;
    int top = 0;
    if (!toInt(args.at(2), left) || !toInt(args.at(3), top)) return usage();
    QRect part = picture.rect();
    if (args.size() == 8) {
        int x = 0, y = 0, width = 0, height = 0;
        if (!toInt(args.at(4), x) || !toInt(args.at(5), y) || !toInt(args.at(6), width) ||
            !toInt(args.at(7), height)) {
            return usage();
        }
        part = QRect(x, y, width, height).intersected(picture.rect());
        if (part.isEmpty()) return usage();
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        std::fprintf(stderr, "no screen\n");
        return 2;
    }
    const QImage shown = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (!shown.rect().contains(part.translated(left, top))) {
        std::fprintf(stderr, "the picture would lie off the screen\n");
        return 2;
    }

    int differing = 0;
    QPoint first;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb wanted = picture.pixel(x, y);
            // A see-through pixel shows whatever lies beneath: nothing to compare.
            if (qAlpha(wanted) != 255) continue;
            if (nearlyEqual(wanted, shown.pixel(left + x, top + y))) continue;
            if (differing++ == 0) first = QPoint(x, y);
        }
    }
    if (differing == 0) return 0;

    const QRgb wanted = picture.pixel(first);
    const QRgb seen = shown.pixel(first + QPoint(left, top));
    std::printf(
        "%d of %d pixels differ; first at %d,%d of the picture: #%06x wanted, #%06x shown\n",
        differing, part.width() * part.height(), first.x(), first.y(), wanted & 0xffffffu,
        seen & 0xffffffu);
    return 1;
}
