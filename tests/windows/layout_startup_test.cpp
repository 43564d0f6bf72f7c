/*
 * Checks the main window as start-up leaves it: each listed control's name, parent, twips
 * rectangle and shown text, then the menus and their check marks, the initial state values, the
 * stored pictures' pixel sizes and what screen readers are told. Every test runs on the
 * RackMainTest fixture's window and uses its child, action, palette and text helpers. Table-driven
 * tests wrap each row in SCOPED_TRACE so that a failure names its control, menu item or frame.
 * shownText maps any widget to the optional string the layout table expects, so a control with no
 * text and a control with empty text stay distinct.
 */
#include <optional>
#include <string>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "platform/panel3d.h"
#include "rackmainfixture.h"
#include "support/valueprinters.h"

namespace {

using LayoutTest = RackMainTest;

// The text a control shows; none for a control that shows no text.
std::optional<std::string> shownText(const QWidget* w) {
    // Filled by whichever text-bearing class the widget turns out to be; each branch reads that
    // class's own visible text (a group box's title, a plain text edit's whole contents).
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
        text = frame->title();
    } else if (auto* line = qobject_cast<const QLineEdit*>(w)) {
        text = line->text();
    } else if (auto* lines = qobject_cast<const QPlainTextEdit*>(w)) {
        text = lines->toPlainText();
    } else {
        // Pictures, shapes and every other widget class end here, matching the rows whose text is
        // nullptr.
        return std::nullopt;
    }
    return text.toStdString();
}

// Each row names a control, the object name of its parent widget, its rectangle in twips and its
// text, and the loop checks all four, so moving, renaming, reparenting or relabelling any control
// breaks exactly one row.
TEST_F(LayoutTest, EveryControlStandsInItsContainerAtItsTwips) {
    struct Case {
        const char* name;
        const char* container;
        // Braced as {left, top, width, height}; rows inside a frame hold small offsets, so the
        // rectangle is measured from the row's container, not from the window.
        TwipsRect twips;
        const char* text;  // nullptr: the control shows no text
    };
    // Palette heights are those start-up gives each kind's first model.
    const Case cases[] = {
        {"Label2", "client", {210, 60, 945, 255}, "Items"},
        {"Shape1", "client", {60, 150, 1275, 4695}, nullptr},
        {"Itempool_0", "client", {150, 450, 1035, 720}, nullptr},
        {"Itempool_1", "client", {150, 1230, 1035, 630}, nullptr},
        {"Itempool_2", "client", {150, 1920, 1035, 450}, nullptr},
        {"Itempool_3", "client", {150, 2460, 1035, 720}, nullptr},
        {"Itempool_4", "client", {150, 3270, 1035, 90}, nullptr},
        {"Itempool_5", "client", {150, 3450, 1035, 90}, nullptr},
        {"Itempool_6", "client", {150, 3630, 1035, 270}, nullptr},
        {"Itempool_7", "client", {150, 3960, 1035, 720}, nullptr},

        {"Frame1", "client", {1410, 30, 4575, 3465}, "Available Item's Attributes"},
        {"Label10", "Frame1", {240, 210, 615, 255}, "Item:"},
        {"ItemText", "Frame1", {960, 180, 3375, 285}, ""},
        {"Label13", "Frame1", {360, 510, 495, 255}, "P/N:"},
        {"PNText", "Frame1", {960, 450, 1185, 285}, ""},
        {"Label5", "Frame1", {120, 780, 735, 255}, "Width:"},
        {"WidthText", "Frame1", {960, 720, 1185, 285}, ""},
        {"Label6", "Frame1", {120, 1020, 735, 255}, "Height:"},
        {"HeightText", "Frame1", {960, 990, 1185, 285}, ""},
        {"Label7", "Frame1", {150, 1290, 735, 255}, "Weight:"},
        {"WeightText", "Frame1", {960, 1260, 1185, 285}, ""},
        {"Label3", "Frame1", {150, 1560, 735, 255}, "Current:"},
        {"AmpsText", "Frame1", {960, 1530, 1185, 285}, ""},
        {"Label4", "Frame1", {240, 1800, 615, 255}, "Heat:"},
        {"BtusText", "Frame1", {960, 1800, 1185, 285}, ""},
        {"DescText", "Frame1", {120, 2130, 4335, 1275}, ""},
        {"Label16", "Frame1", {2220, 480, 2085, 315}, "Calbrant"},
        {"Label20", "Frame1", {2250, 750, 2205, 285}, "Rack Configuration Items"},
        {"Frame3", "Frame1", {2280, 1050, 2115, 1005}, "More Items"},
        {"MoreScrollLeft", "Frame3", {150, 240, 525, 345}, ""},
        {"MoreScrollRight", "Frame3", {780, 240, 585, 345}, ""},
        {"SubItemPic", "Frame3", {1470, 210, 495, 465}, nullptr},
        {"Label15", "Frame3", {210, 750, 495, 195}, "Item:"},
        {"ItemNoText", "Frame3", {780, 660, 375, 285}, ""},
        {"Label1", "Frame3", {1230, 750, 855, 225}, "Sub-items"},

        {"Frame2", "client", {1410, 3510, 2115, 1335}, "Rack Totals"},
        {"Label12", "Frame2", {60, 240, 615, 255}, "Current:"},
        {"AmpsTextTot", "Frame2", {720, 210, 1215, 285}, ""},
        {"Label11", "Frame2", {180, 510, 495, 255}, "Heat:"},
        {"BtusTextTot", "Frame2", {720, 480, 1215, 285}, ""},
        {"Label9", "Frame2", {60, 780, 615, 255}, "Height:"},
        {"HeightTextTot", "Frame2", {720, 750, 1215, 285}, ""},
        {"Label8", "Frame2", {60, 1020, 615, 255}, "Weight:"},
        {"WeightTextTot", "Frame2", {720, 1020, 1215, 285}, ""},

        {"Frame4", "client", {3630, 3510, 2355, 1335}, "ID information"},
        {"idinfo_0", "Frame4", {120, 210, 2175, 285}, ""},
        {"idinfo_1", "Frame4", {120, 480, 2175, 285}, ""},
        {"idinfo_2", "Frame4", {120, 750, 2175, 285}, ""},
        {"idinfo_3", "Frame4", {120, 1020, 2175, 285}, ""},

        {"logopic", "client", {1530, 4950, 4275, 975}, nullptr},
        {"Shape2", "client", {4080, 4800, 615, 495}, nullptr},

        {"SSFrame1", "client", {30, 4860, 1305, 735}, "Rack "},
        {"NoRack", "SSFrame1", {120, 210, 315, 255}, ""},
        {"Rack24", "SSFrame1", {510, 210, 255, 255}, ""},
        {"Rack44", "SSFrame1", {930, 210, 255, 255}, ""},
        {"Label17", "SSFrame1", {90, 480, 315, 195}, "No"},
        {"Label19", "SSFrame1", {450, 480, 435, 195}, "24U"},
        {"Label18", "SSFrame1", {900, 480, 435, 195}, "44U"},
        {"Command1", "client", {30, 5640, 1305, 285}, "END"},

        {"Label14", "client", {6150, 60, 1215, 255}, "Your Rack"},
        {"Shape3", "client", {6060, 150, 1455, 4725}, nullptr},
        {"RackPic", "client", {6150, 390, 1245, 4365}, nullptr},
        {"Frame5", "client", {6030, 4860, 1485, 1065}, "Edit"},
        {"MoveUpButton", "Frame5", {60, 210, 1335, 255}, "Move Up"},
        {"DeleteButton", "Frame5", {60, 480, 1335, 255}, "Delete"},
        {"MoveDnButton", "Frame5", {60, 780, 1335, 255}, "Move Down"},
        {"SSPanel1", "client", {0, 5970, 7575, 285}, ""},

        {"cpu2", "client", {5580, 6480, 825, 735}, nullptr},
        {"cpu1", "client", {5700, 6450, 795, 765}, nullptr},
        {"cpu3", "client", {6600, 6900, 705, 435}, nullptr},
        {"trov2", "client", {5250, 6450, 735, 465}, nullptr},
        {"trov1", "client", {6750, 6450, 795, 465}, nullptr},
        {"dalvo", "client", {6780, 6420, 705, 465}, nullptr},
        {"ups5u", "client", {5130, 6420, 1035, 465}, nullptr},
        {"ups3u", "client", {5340, 6480, 1065, 315}, nullptr},
        {"Pic24URack", "client", {3750, 6420, 1215, 2505}, nullptr},
        {"Pic44URack", "client", {2520, 6420, 1185, 4215}, nullptr},
        {"BulbOffPic", "client", {1830, 6450, 495, 555}, nullptr},
        {"BulbOnPic", "client", {1710, 6420, 495, 615}, nullptr},
        {"temppic", "client", {1320, 6390, 405, 345}, nullptr},
        {"movepic", "client", {2070, 6390, 435, 315}, nullptr},
    };
    // Rows are independent; the trace adds the control's name to any failure inside the loop body.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // findChildren searches the whole subtree by object name, so a control nested two frames
        // deep is still found from the window.
        const QList<QWidget*> found = window->findChildren<QWidget*>(QLatin1String(c.name));
        // A gtest ASSERT returns from the whole test, so a missing or duplicated name stops the
        // remaining rows too.
        ASSERT_EQ(found.size(), 1) << "one control of that name";
        const QWidget* w = found.front();
        // The container is compared by object name; "client" is the central widget, as the check
        // after the loop confirms.
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(c.container));
        EXPECT_EQ(twipsOf(w), c.twips);
        // nullptr becomes nullopt while "" stays an empty string, so a text box that is empty at
        // start is told apart from a picture that shows no text at all.
        const std::optional<std::string> expected =
            c.text ? std::optional<std::string>(c.text) : std::nullopt;
        EXPECT_EQ(shownText(w), expected);
    }
    // The central widget must carry the name "client" for the "client" rows above to mean the
    // window's working area.
    EXPECT_EQ(window->centralWidget()->objectName(), QStringLiteral("client"));
    // 505 × 15 = 7575, the width of SSPanel1, and 417 × 15 = 6255, that panel's bottom edge (5970
    // + 285), so the area ends exactly at the status panel.
    EXPECT_EQ(window->centralWidget()->size(), QSize(505, 417));
}

// Checks the nesting on its own: the three rack options sit in SSFrame1, and the More Items frame
// sits inside the attributes frame, which owns its arrow.
TEST_F(LayoutTest, OptionButtonsSitInTheRackFrame) {
    QWidget* frame = child(QStringLiteral("SSFrame1"));
    for (const char* name : {"NoRack", "Rack24", "Rack44"}) {
        EXPECT_EQ(child(QLatin1String(name))->parentWidget(), frame) << name;
    }
    EXPECT_EQ(child(QStringLiteral("MoreScrollLeft"))->parentWidget(),
              child(QStringLiteral("Frame3")));
    EXPECT_EQ(child(QStringLiteral("Frame3"))->parentWidget(), child(QStringLiteral("Frame1")));
}

// At start the NoRack option is checked, the rack drawing and all 20 rack slot pictures are
// hidden, every display box is empty, and no sub-item picture or status caption is set.
TEST_F(LayoutTest, StartUpShowsNothingSelectedAndNoRack) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("QNL Stackwright Version 1.02"));
    EXPECT_TRUE(child<QRadioButton>(QStringLiteral("NoRack"))->isChecked());
    EXPECT_FALSE(child(QStringLiteral("RackPic"))->isVisible());
    // Twenty slots, RackItemPics_0 to RackItemPics_19; placing_test refuses a twenty-first item.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(child(QStringLiteral("RackItemPics_%1").arg(i))->isVisible()) << i;
    }
    // Only idinfo_0 of the four ID boxes is listed here; the others are checked for empty text
    // only in the layout table.
    for (const char* box : {"ItemText", "PNText", "WidthText", "HeightText", "WeightText",
                            "AmpsText", "BtusText", "ItemNoText", "AmpsTextTot", "BtusTextTot",
                            "HeightTextTot", "WeightTextTot", "idinfo_0"}) {
        EXPECT_EQ(text(QLatin1String(box)), "") << box;
    }
    EXPECT_TRUE(child<QPlainTextEdit>(QStringLiteral("DescText"))->toPlainText().isEmpty());
    EXPECT_TRUE(child<PictureBox>(QStringLiteral("SubItemPic"))->picture().isNull());
    EXPECT_TRUE(child<Panel3D>(QStringLiteral("SSPanel1"))->caption().isEmpty());
    // All eight palette pictures carry a border at start; options_test expects the same after a
    // redraw that sets no selection.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(palette(i)->hasBorder()) << i;
    EXPECT_TRUE(child(QStringLiteral("MoreScrollLeft"))->isEnabled());
}

// Reads the window's state struct and the shared record straight after start-up.
TEST_F(LayoutTest, StartUpSetsStateAndRackGeometry) {
    const RackMainState& v = window->vars();
    // RackPicLeft and RackPicTop equal the left and top of RackPic in the layout table, 6150 and
    // 390.
    EXPECT_EQ(v.RackPicLeft, 6150);
    EXPECT_EQ(v.RackPicTop, 390);
    // 1710 = 4215 − 2505, the 44U drawing's height less the 24U one's, and also 2100 − 390, the
    // gap between the two drawings' tops in rackchoice_test, where both end at 4605.
    EXPECT_EQ(v.RackHeightDiff, 1710);
    EXPECT_TRUE(v.AutoPlace);
    EXPECT_TRUE(v.Current120);
    EXPECT_TRUE(v.UpsWarning);
    EXPECT_FALSE(v.MetricUnits);
    EXPECT_FALSE(v.InstantMove);
    EXPECT_EQ(v.SelKind, 0);
    // The twelfth model of kind 0 must already be loaded into AvailItems at start-up, with this
    // exact name.
    EXPECT_EQ(v.AvailItems[0][11].Name, "Calbrant NB3 9-350 KV40");
    // A RackSizeU of 0 means no rack has been chosen; choosing one sets it to 24 or 44.
    EXPECT_EQ(shared.RackSizeU, 0);
    EXPECT_FALSE(shared.UnsavedChanges);
}

// Each row gives the action's object name, its caption with the & mnemonic marker, its shortcut
// and its initial check state; afterwards the menu bar order and the File menu's layout are
// checked.
TEST_F(LayoutTest, MenusAsDesigned) {
    struct Item {
        const char* name;
        const char* caption;
        // A default-built QKeySequence is empty, so rows with {} assert that the item has no
        // shortcut.
        QKeySequence shortcut;
        bool checked;
    };
    const Item items[] = {
        {"Open", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), false},
        {"Save", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), false},
        {"SaveAs", "Save &As", {}, false},
        {"Exit", "E&xit", {}, false},
        {"RackClear", "&Clear Rack", {}, false},
        {"ReportRack", "&Report Rack", {}, false},
        {"autoplace", "&Autoplace", {}, true},
        {"instant", "&Instant Move", {}, false},
        {"metric", "&Metric Units", {}, false},
        {"curr120", "&Current at 120V", {}, true},
        {"AMP", "&UPS Warning Active", {}, true},
        {"Basics", "&Basics", {}, false},
        {"whatU", "&What's a U?", {}, false},
        {"whatid", "What's &ID Information?", {}, false},
        {"contactQNL", "&Contacting QNL", {}, false},
        {"About", "&About", {}, false},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        // action() looks the QAction up by object name; the ASSERT keeps a null pointer from being
        // used below.
        QAction* a = action(QLatin1String(item.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QLatin1String(item.caption));
        EXPECT_EQ(a->shortcut(), item.shortcut);
        // autoplace, curr120 and AMP start checked, matching the AutoPlace, Current120 and
        // UpsWarning values the state test expects to be true.
        EXPECT_EQ(a->isChecked(), item.checked);
        EXPECT_TRUE(a->isEnabled());
    }

    QStringList menus;
    // The menu bar's actions are the top-level menus, so their texts give the menu titles in
    // order.
    for (QAction* a : window->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Rack", "&Options", "&Help"}));

    QStringList file;
    for (QAction* a : child<QMenu>(QStringLiteral("File"))->actions()) {
        // Separators have no name, so each is written as "-" to pin down where the File menu's
        // dividers fall.
        file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    }
    EXPECT_EQ(file, (QStringList{"Open", "-", "Save", "SaveAs", "-", "Exit"}));
}

// Keystrokes sent to ItemText leave it empty, while an ID box keeps what is typed, so only the ID
// boxes accept user input.
TEST_F(LayoutTest, DisplayBoxesRefuseTypingAndIdBoxesTakeIt) {
    QLineEdit* item = child<QLineEdit>(QStringLiteral("ItemText"));
    // QTest::keyClicks sends one key press and release per character to the widget.
    QTest::keyClicks(item, "abc");
    EXPECT_EQ(item->text(), QString());
    QLineEdit* id = child<QLineEdit>(QStringLiteral("idinfo_2"));
    QTest::keyClicks(id, "Order 42");
    EXPECT_EQ(id->text(), QStringLiteral("Order 42"));
}

// Equal minimum and maximum sizes pin the window's size; the flags must also leave out the close
// and maximize buttons.
TEST_F(LayoutTest, WindowCannotBeResized) {
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(LayoutTest, ScreenReadersCanNameTheControls) {
    // Each label is the buddy of the box beside it, which lets screen readers name an otherwise
    // unlabelled box from the label.
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label10"))->buddy(), child(QStringLiteral("ItemText")));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label8"))->buddy(),
              child(QStringLiteral("WeightTextTot")));
    EXPECT_EQ(child<QLabel>(QStringLiteral("Label15"))->buddy(),
              child(QStringLiteral("ItemNoText")));
    // These controls show a picture or no text, so they need an explicit accessible name to be
    // announced at all.
    for (const char* name : {"Itempool_0", "Itempool_7", "MoreScrollLeft", "MoreScrollRight",
                             "NoRack", "Rack24", "Rack44"}) {
        EXPECT_FALSE(child(QLatin1String(name))->accessibleName().isEmpty()) << name;
    }
}

TEST_F(LayoutTest, FramesAreAnnouncedByTheirOwnCaptions) {
    // A frame inside another frame must not take the outer frame's caption.
    struct Case {
        const char* frame;
        const char* caption;
    };
    const Case cases[] = {
        {"Frame1", "Available Item's Attributes"},
        {"Frame3", "More Items"},
        {"Frame2", "Rack Totals"},
        {"Frame4", "ID information"},
        {"Frame5", "Edit"},
        {"SSFrame1", "Rack "},
    };
    // Each frame must be announced as a grouping that carries its own caption, including the
    // trailing space in "Rack ".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // The interface comes from Qt's accessibility layer, so it reflects what a screen reader
        // is given rather than the widget's own properties.
        QAccessibleInterface* frame =
            QAccessible::queryAccessibleInterface(child(QLatin1String(c.frame)));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->role(), QAccessible::Grouping);
        EXPECT_EQ(frame->text(QAccessible::Name), QString::fromLatin1(c.caption));
    }
}

// Compares the pixel size of each stored picture, which can differ from the control's twips
// rectangle in the layout table.
TEST_F(LayoutTest, PicturesHaveTheirDesignedSizes) {
    struct Case {
        const char* store;
        QSize pixels;
    };
    const Case cases[] = {
        {"cpu2", {68, 48}},        {"cpu1", {68, 48}},       {"cpu3", {68, 36}},
        {"trov2", {68, 42}},       {"trov1", {68, 30}},      {"dalvo", {68, 30}},
        {"ups5u", {68, 30}},       {"ups3u", {68, 18}},      {"Pic24URack", {80, 160}},
        {"Pic44URack", {79, 275}}, {"BulbOffPic", {32, 32}}, {"BulbOnPic", {32, 32}},
        {"Itempool_3", {68, 48}},  {"Itempool_4", {68, 6}},  {"Itempool_5", {68, 7}},
        {"Itempool_6", {68, 18}},  {"Itempool_7", {68, 48}}, {"logopic", {306, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        // A row whose picture failed to load would give a null pixmap of size 0 × 0 and fail here.
        EXPECT_EQ(child<PictureBox>(QLatin1String(c.store))->picture().size(), c.pixels);
    }
}

}  // namespace
