#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/picturebox.h"
#include "support/valueprinters.h"

namespace {

const QColor kBackground(Qt::white);
const QColor kBody(Qt::red);
const QColor kTopLeftMark(Qt::green);
const QColor kBottomRightMark(Qt::blue);
const QColor kBorder(Qt::black);

// 6 x 4 pixels: red, with a marker in each of two opposite corners so that a
// shifted, scaled or clipped picture shows at once.
QPixmap markedPicture() {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(kBody);
    image.setPixelColor(0, 0, kTopLeftMark);
    image.setPixelColor(5, 3, kBottomRightMark);
    return QPixmap::fromImage(image);
}

TwipsRect pixelsInTwips(int width, int height) {
    return {0, 0, width * kTwipsPerPixel, height * kTwipsPerPixel};
}

struct Pixel {
    QPoint at;
    QColor colour;
};

struct PaintCase {
    std::string name;
    QSize boxPixels;
    bool border;
    std::vector<Pixel> expected;
};

TEST(PictureBoxPaint, ShowsThePictureOneToOneFromTheTopLeftAndClipsIt) {
    const std::vector<PaintCase> cases = {
        {"larger box, no border",
         {10, 8},
         false,
         {{{0, 0}, kTopLeftMark},
          {{1, 1}, kBody},
          {{5, 3}, kBottomRightMark},
          {{6, 3}, kBackground},
          {{5, 4}, kBackground},
          {{9, 7}, kBackground}}},
        {"larger box, border: picture starts inside the line",
         {10, 8},
         true,
         {{{0, 0}, kBorder},
          {{9, 0}, kBorder},
          {{0, 7}, kBorder},
          {{9, 7}, kBorder},
          {{1, 1}, kTopLeftMark},
          {{6, 4}, kBottomRightMark},
          {{7, 4}, kBackground},
          {{6, 5}, kBackground},
          {{8, 6}, kBackground}}},
        {"smaller box cuts the picture off, no border",
         {4, 3},
         false,
         {{{0, 0}, kTopLeftMark}, {{3, 2}, kBody}, {{3, 0}, kBody}}},
        {"smaller box, border: the picture never covers the line",
         {4, 3},
         true,
         {{{0, 0}, kBorder},
          {{3, 1}, kBorder},
          {{1, 2}, kBorder},
          {{1, 1}, kTopLeftMark},
          {{2, 1}, kBody}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBox box;
        box.setBackground(kBackground);
        box.setPicture(markedPicture());
        box.setBorder(c.border);
        box.setTwips(pixelsInTwips(c.boxPixels.width(), c.boxPixels.height()));

        const QImage shot = box.grab().toImage();
        ASSERT_EQ(shot.size(), c.boxPixels);
        for (const auto& pixel : c.expected) {
            SCOPED_TRACE("pixel " + std::to_string(pixel.at.x()) + "," +
                         std::to_string(pixel.at.y()));
            EXPECT_EQ(shot.pixelColor(pixel.at).rgb(), pixel.colour.rgb());
        }
    }
}

TEST(PictureBoxPaint, BackgroundIsTheWindowColourUnlessGivenAndPicturesCopy) {
    PictureBox source;
    source.setPicture(markedPicture());
    PictureBox box;
    box.copyPictureFrom(source);
    box.setTwips(pixelsInTwips(8, 6));

    QImage shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0).rgb(), kTopLeftMark.rgb());
    EXPECT_EQ(shot.pixelColor(7, 5).rgb(), box.palette().color(QPalette::Window).rgb());

    box.setBackground(Qt::yellow);
    shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(7, 5).rgb(), QColor(Qt::yellow).rgb());
}

struct TwipsCase {
    std::string name;
    std::function<void(PictureBox&)> change;
    TwipsRect expected;
};

TEST(PictureBoxTwips, EveryChangeKeepsTheOtherTwipsAndMovesThePixels) {
    const TwipsRect start{150, 450, 1035, 735};
    const std::vector<TwipsCase> cases = {
        {"width", [](PictureBox& b) { b.setWidthTwips(4275); }, {150, 450, 4275, 735}},
        {"height off the pixel grid",
         [](PictureBox& b) { b.setHeightTwips(977); },
         {150, 450, 1035, 977}},
        {"move keeps the size",
         [](PictureBox& b) { b.moveTwips(6150, 391); },
         {6150, 391, 1035, 735}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* box = new PictureBox(&window);
        box->setTwips(start);
        c.change(*box);
        EXPECT_EQ(box->twips(), c.expected);
        EXPECT_EQ(twipsOf(box), c.expected);
        EXPECT_EQ(box->geometry(), pixelRect(c.expected));
    }
}

// A box on a shown window, recording its clicks and double-clicks in order.
class PictureBoxClicks : public ::testing::Test {
protected:
    PictureBoxClicks() {
        window_.resize(200, 200);
        box_ = new PictureBox(&window_);
        box_->setTwips({150, 150, 600, 600});
        QObject::connect(box_, &PictureBox::clicked, [this] { events_.push_back("click"); });
        QObject::connect(box_, &PictureBox::doubleClicked, [this] { events_.push_back("double"); });
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QPoint inWindow(QPoint inBox) const { return box_->mapTo(&window_, inBox); }

    QWidget window_;
    PictureBox* box_ = nullptr;
    std::vector<std::string> events_;
};

struct ClickCase {
    std::string name;
    std::function<void(PictureBox*, QWindow*, QPoint)> act;
    std::vector<std::string> expected;
};

// The ways a double-click reaches a widget: straight from QTest, in the order
// X11 delivers it, and synthesised by the window system from two presses.
void x11DoubleClick(PictureBox* box) {
    QTest::mousePress(box, Qt::LeftButton);
    QTest::mouseRelease(box, Qt::LeftButton);
    QTest::mousePress(box, Qt::LeftButton);
    QTest::mouseDClick(box, Qt::LeftButton);
    QTest::mouseRelease(box, Qt::LeftButton);
}

TEST_F(PictureBoxClicks, ADoubleClickDeliversExactlyOneClickFirst) {
    const std::vector<ClickCase> cases = {
        {"single click",
         [](PictureBox* box, QWindow*, QPoint) { QTest::mouseClick(box, Qt::LeftButton); },
         {"click"}},
        {"QTest double-click",
         [](PictureBox* box, QWindow*, QPoint) { QTest::mouseDClick(box, Qt::LeftButton); },
         {"click", "double"}},
        {"press, release, press, double-click, release as on X11",
         [](PictureBox* box, QWindow*, QPoint) { x11DoubleClick(box); },
         {"click", "double"}},
        {"double-click synthesised by the window system",
         [](PictureBox*, QWindow* window, QPoint centre) {
             QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
         },
         {"click", "double"}},
        {"a click after a QTest double-click still counts",
         [](PictureBox* box, QWindow*, QPoint) {
             QTest::mouseDClick(box, Qt::LeftButton);
             QTest::mouseClick(box, Qt::LeftButton);
         },
         {"click", "double", "click"}},
        {"a click after an X11 double-click still counts",
         [](PictureBox* box, QWindow*, QPoint) {
             x11DoubleClick(box);
             QTest::mouseClick(box, Qt::LeftButton);
         },
         {"click", "double", "click"}},
        {"a click long before a QTest double-click is not its first half",
         [](PictureBox* box, QWindow*, QPoint) {
             QTest::mouseClick(box, Qt::LeftButton);
             QTest::mouseDClick(box, Qt::LeftButton);
         },
         {"click", "click", "double"}},
        {"two double-clicks",
         [](PictureBox* box, QWindow*, QPoint) {
             x11DoubleClick(box);
             x11DoubleClick(box);
         },
         {"click", "double", "click", "double"}},
        {"right button is no click",
         [](PictureBox* box, QWindow*, QPoint) {
             QTest::mouseClick(box, Qt::RightButton);
             QTest::mouseDClick(box, Qt::RightButton);
         },
         {}},
        {"released outside the box",
         [](PictureBox* box, QWindow*, QPoint) {
             QTest::mousePress(box, Qt::LeftButton);
             QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(box->width() + 5, 1));
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        c.act(box_, window_.windowHandle(), inWindow(box_->rect().center()));
        EXPECT_EQ(events_, c.expected);
    }
}

}  // namespace
