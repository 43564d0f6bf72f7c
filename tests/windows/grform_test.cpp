#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include "platform/legacyfonts.h"
#include "rackbuildfixture.h"
#include "support/exposedaswindow.h"

namespace {

class GrFormTest : public RackBuildTest {
protected:
    void SetUp() override {
        RackBuildTest::SetUp();
        instantMove(true);
    }
    QLabel* label(const char* name) const {
        return report()->findChild<QLabel*>(QLatin1String(name));
    }
    QStringList warnings() const {
        QStringList texts;
        for (const auto& shown : boxes.shown()) {
            EXPECT_EQ(shown.title, QStringLiteral("QNL Stackwright"));
            EXPECT_EQ(shown.kind, (MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation}));
            texts << shown.text;
        }
        return texts;
    }
};

const QString kNoArial = QStringLiteral(
    " The Arial font type is not installed on your system; The terminal font type is used in its "
    "place");
const QString kNoBookman = QStringLiteral(
    " The Bookman Old Style font type is not installed on your system; The System font type is "
    "used in its place");
const QString kNoBritannic = QStringLiteral(
    " The Britannic Bold font type is not installed on your system; The System font type is used "
    "in its place");

TEST_F(GrFormTest, ControlsStandAtTheirTwips) {
    chooseRack(44);
    add(kServer.Kind);
    struct Case {
        const char* name;
        TwipsRect twips;
        const char* text;
    };
    const Case cases[] = {
        {"printmebutton", {7200, 120, 975, 495}, "Print Me"},
        {"okbutton", {6120, 120, 975, 495}, "OK"},
        {"Label1", {150, 1680, 1635, 420}, "QNL"},
        {"Label2", {150, 2220, 1995, 345}, "44U"},
        {"Label3", {120, 2490, 2085, 585}, "Calbrant Rack"},
        {"Label4", {120, 3030, 2145, 555}, "Configuration Display"},
        {"grRackPic", {2370, 1740, 1395, 1275}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = report()->findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(twipsOf(w), c.twips);
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), QLatin1String(c.text));
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), QLatin1String(c.text));
        }
    }
    EXPECT_EQ(report()->windowTitle(), QStringLiteral("Graphical Report"));
    EXPECT_EQ(report()->geometry(), pixelRect({210, 510, 8310, 6330}));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(twipsOf(caption(i)).width, 4500) << i;
        EXPECT_TRUE(report()->grpic(i)->isHidden()) << i;
    }
}

TEST_F(GrFormTest, ScreenReadersMeetItAsAWindowNamedByItsCaption) {
    chooseRack(24);
    add(kServer.Kind);
    EXPECT_TRUE(exposedAsWindow(report(), QStringLiteral("Graphical Report")));
}

TEST_F(GrFormTest, LoadWarnsOncePerMissingFontInOrderAndFallsBack) {
    struct Case {
        const char* name;
        QStringList screenFonts;
        QStringList warnings;
    };
    const QString arial = QStringLiteral("Arial");
    const QString bookman = QStringLiteral("Bookman Old Style");
    const QString britannic = QStringLiteral("Britannic Bold");
    const std::vector<Case> cases = {
        {"none of them", {QStringLiteral("DejaVu Sans")}, {kNoArial, kNoBookman, kNoBritannic}},
        {"only Britannic missing", {britannic.left(9), arial, bookman}, {kNoBritannic}},
        {"names compared exactly", {QStringLiteral("arial"), bookman, britannic}, {kNoArial}},
        {"all three", {britannic, bookman, arial}, {}},
    };
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearRack();
        if (report()) closeFromFrame(report());
        printers.setScreenFontNames(c.screenFonts);
        boxes.clear();
        chooseRack(44);
        add(kServer.Kind);

        EXPECT_EQ(warnings(), c.warnings);
        ASSERT_NE(report(), nullptr);
        EXPECT_TRUE(report()->isHidden()) << "loading does not show it";
        EXPECT_EQ(box(0)->isVisible(), true) << "the item is placed after the warnings";
        const bool hasArial = !c.warnings.contains(kNoArial);
        const bool hasBookman = !c.warnings.contains(kNoBookman);
        const bool hasBritannic = !c.warnings.contains(kNoBritannic);
        // Family, size in points, weight and slant: the whole font.
        const QFont captionFont = hasArial ? legacyFont(arial, 7) : legacyFont(fixed, 6);
        const QString headings = hasBritannic ? britannic : general;
        const struct {
            const char* label;
            QFont font;
        } fonts[] = {
            {"itemdesc_0", captionFont},
            {"itemdesc_19", captionFont},
            {"Label1", hasBookman ? legacyFont(bookman, 16, true) : legacyFont(general, 10, true)},
            {"Label2", legacyFont(headings, hasBritannic ? 11 : 10, true)},
            {"Label3", legacyFont(headings, hasBritannic ? 14 : 10, true, true)},
            {"Label4", legacyFont(headings, 10, true, true)},
        };
        for (const auto& expected : fonts) {
            EXPECT_EQ(label(expected.label)->font(), expected.font) << expected.label;
        }
        EXPECT_EQ(label("Label3")->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    }
}

TEST_F(GrFormTest, OkAndEscapeHideTheWindowAndKeepItsCaptions) {
    chooseRack(44);
    add(kServer.Kind);
    for (int key : {0, int(Qt::Key_Escape)}) {
        SCOPED_TRACE(key);
        report()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(report()));
        if (key == 0) {
            QTest::mouseClick(report()->findChild<QPushButton*>(QStringLiteral("okbutton")),
                              Qt::LeftButton);
        } else {
            QTest::keyClick(report(), Qt::Key_Escape);
        }
        ASSERT_NE(report(), nullptr) << "hidden, not unloaded";
        EXPECT_FALSE(report()->isVisible());
        EXPECT_FALSE(caption(0)->text().isEmpty());
    }
}

TEST_F(GrFormTest, ReloadedAfterItsCloseButtonItCaptionsTheItemsAlreadyThere) {
    chooseRack(44);
    addAll({kServer, kUps});
    report()->show();
    closeFromFrame(report());
    EXPECT_EQ(report(), nullptr) << "the frame's close button unloads it";
    printers.setScreenFontNames({});
    boxes.clear();
    add(kTape.Kind);

    EXPECT_EQ(warnings().size(), 3) << "a fresh load checks the fonts again";
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("44U"));
    const char* expected[] = {"Calbrant HL9 9-350 KV40, P/N: 64153811",
                              "Orvalt UPS 3100 (120V), P/N: 64380043",
                              "DAT Storage Drawer, P/N: 64270102"};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(caption(p)->text(), QLatin1String(expected[p])) << p;
        EXPECT_FALSE(caption(p)->isHidden()) << p;
    }
}

TEST_F(GrFormTest, TheHeadingNamesTheRackOfItsLoad) {
    struct Case {
        int sizeU;
        const char* heading;
    };
    for (const Case& c : {Case{24, "24U"}, Case{44, "44U"}}) {
        SCOPED_TRACE(c.heading);
        clearRack();
        if (report()) closeFromFrame(report());
        chooseRack(c.sizeU);
        add(kKeyboard.Kind);
        EXPECT_EQ(label("Label2")->text(), QLatin1String(c.heading));
    }
}

}  // namespace
