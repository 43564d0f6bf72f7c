#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/textsurface.h"
#include "support/valueprinters.h"

namespace {

// A report window as laid out: 8175 x 6315 twips, a button at its top right
// corner over the first lines of the text.
class TextSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(545, 421);
        button = new QPushButton(QStringLiteral("OK"), &window);
        button->setGeometry(400, 8, 65, 33);
        surface = new TextSurface(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QImage picture() const {
        return surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QColor background() const { return window.palette().color(QPalette::Window); }
    int lineHeight() const { return surface->fontMetrics().lineSpacing(); }

    // The rightmost column of the band of picture rows that holds line `line`
    // (0 = first) where anything other than the background is drawn; -1 when
    // nothing is.
    int rightmostInk(const QImage& image, int line) const {
        int right = -1;
        for (int y = line * lineHeight(); y < (line + 1) * lineHeight(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != background()) right = std::max(right, x);
            }
        }
        return right;
    }
    QPoint firstInk(const QImage& image) const {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) != background()) return {x, y};
            }
        }
        return {-1, -1};
    }

    QWidget window;
    QPushButton* button = nullptr;
    TextSurface* surface = nullptr;
};

struct LinesCase {
    std::string name;
    std::vector<std::string> lines;
};

TEST_F(TextSurfaceTest, KeepsExactlyTheLinesItIsGivenUntilTheNextOnesOrCls) {
    const std::vector<LinesCase> cases = {
        {"leading, double and trailing blanks",
         {" There is no printer configured on your system",
          "UPS warning:  Total current exceeds current provided by UPS; consider add'l UPS's.",
          "Date: 01-02-2003, time: 04:05:06, rack size:  24 , free U's:  11 "}},
        {"empty lines, two of them last", {"", "QNL Rack Message Report  (Version 1.02)", "", ""}},
        {"a single empty line", {""}},
        {"a line far wider than the window", {std::string(169, '-')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        surface->setLines({"what the last report printed", "and more"});
        surface->setLines(c.lines);
        QStringList expected;
        for (const auto& line : c.lines) expected.append(QString::fromStdString(line));
        EXPECT_EQ(surface->lines(), expected);
    }
    surface->cls();
    EXPECT_TRUE(surface->lines().isEmpty());
}

TEST_F(TextSurfaceTest, PrintsFromTheTopLeftCornerAndKeepsItWhileHidden) {
    surface->setLines({"W"});
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QPoint ink = firstInk(picture());
    EXPECT_GE(ink.x(), 0) << "the text is drawn again after the window was hidden";
    EXPECT_LE(ink.x(), 2) << "no margin on the left";
    EXPECT_LE(ink.y(), 4) << "no margin on top";

    surface->cls();
    EXPECT_EQ(firstInk(picture()), QPoint(-1, -1)) << "cls leaves the bare window";
}

TEST(TextSurfaceColours, AreTheWindowBackgroundAndWindowTextColours) {
    const QColor navy(0, 0, 128);
    const QColor yellow(255, 255, 0);
    QWidget window;
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, navy);
    colours.setColor(QPalette::WindowText, yellow);
    window.setPalette(colours);
    window.resize(100, 40);
    TextSurface surface(&window);
    surface.setLines({"WWWW"});

    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), navy);
    // Glyph edges are blended into the background; the strongest ink is the text colour.
    int farthest = 0;
    QColor strongest;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            const int distance = std::abs(c.red() - navy.red()) +
                                 std::abs(c.green() - navy.green()) +
                                 std::abs(c.blue() - navy.blue());
            if (distance > farthest) {
                farthest = distance;
                strongest = c;
            }
        }
    }
    EXPECT_NEAR(strongest.red(), yellow.red(), 40);
    EXPECT_NEAR(strongest.green(), yellow.green(), 40);
    EXPECT_NEAR(strongest.blue(), yellow.blue(), 40);
}

TEST_F(TextSurfaceTest, CharacterColumnsLineUpInAFixedPitchFontOfTheWindowSize) {
    const QFontInfo used(surface->font());
    EXPECT_TRUE(used.fixedPitch()) << used.family().toStdString();
    EXPECT_EQ(used.pixelSize(), 11) << "8.25 pt at 96 dpi";

    surface->setLines({"iiiiiiiiii|", "WWWWWWWWWW|", "          |"});
    const QImage shown = picture();
    const int column = rightmostInk(shown, 0);
    EXPECT_GT(column, 0);
    EXPECT_EQ(rightmostInk(shown, 1), column);
    EXPECT_EQ(rightmostInk(shown, 2), column);
}

TEST_F(TextSurfaceTest, TextPastTheEdgesIsCutOffNeitherWrappedNorScrolled) {
    std::vector<std::string> lines{std::string(300, 'W'), ""};
    for (int i = 0; i < 100; ++i) lines.push_back("line " + std::to_string(i));
    surface->setLines(lines);
    const QImage before = picture();
    EXPECT_EQ(rightmostInk(before, 0), before.width() - 1) << "the long line reaches the edge";
    EXPECT_EQ(rightmostInk(before, 1), -1) << "and does not wrap onto the empty line";

    QWheelEvent down(QPointF(100, 100), surface->viewport()->mapToGlobal(QPointF(100, 100)),
                     QPoint(), QPoint(0, -480), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(surface->viewport(), &down);
    QWheelEvent right(QPointF(100, 100), surface->viewport()->mapToGlobal(QPointF(100, 100)),
                      QPoint(), QPoint(-480, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(surface->viewport(), &right);
    EXPECT_EQ(surface->verticalScrollBar()->value(), 0);
    EXPECT_EQ(surface->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(picture(), before);
}

TEST_F(TextSurfaceTest, FillsItsWindowBehindTheButtons) {
    EXPECT_EQ(surface->geometry(), window.rect());
    window.resize(600, 300);
    EXPECT_EQ(surface->geometry(), window.rect()) << "follows the window's size";

    surface->setLines({std::string(200, 'W'), std::string(200, 'W'), std::string(200, 'W')});
    EXPECT_EQ(window.childAt(button->geometry().center()), button);
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(TextSurfaceTest, TheUserCannotTypeIntoItNorSelectIt) {
    surface->setLines({"Totals"});
    QTest::mouseClick(surface->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClicks(surface, QStringLiteral("abc"));
    QTest::keyClick(surface, Qt::Key_Delete);
    QTest::keyClick(surface, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(surface->lines(), QStringList{QStringLiteral("Totals")});
    EXPECT_FALSE(surface->textCursor().hasSelection());
    EXPECT_FALSE(surface->hasFocus());
}

TEST_F(TextSurfaceTest, ScreenReadersReadTheLinesAsReadOnlyMultiLineText) {
    surface->setLines({"QNL Rack Item Report  (Version 1.02)", "", "Totals"});
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(surface);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_TRUE(reader->state().readOnly);
    EXPECT_TRUE(reader->state().multiLine);
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()),
              QStringLiteral("QNL Rack Item Report  (Version 1.02)\n\nTotals\n"));
}

}  // namespace
