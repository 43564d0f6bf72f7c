/*
 * Tests the Open command and its file dialog from start to finish. The cases cover declining the
 * clear question, cancelling, the order in which a file's header and body are checked, a
 * save-open-save round trip, items the rack refuses, a rack built while the dialog is open, Exit
 * during a replay, and a dialog that cannot list its directory. Each test drives the window
 * through the RackFileTest fixture and writes its files into the fixture's temporary directory. It
 * then compares the message boxes shown, the dialog's state, the shared program state and what the
 * window displays. RackView gathers that display so a whole rack can be compared before and after
 * an action.
 */
#include <optional>

#include <QLabel>

#include "rackfile/rackfilewriter.h"
#include "rackfilefixture.h"

namespace {

using OpenTest = RackFileTest;

// Message texts are compared exactly, so each constant must match the program's text character for
// character.
const QString kNoSuchFile =
    QStringLiteral("The file you're trying to open does not exist; Try again");
const QString kNotARackFile =
    QStringLiteral("The file you are trying to open has an invalid format");
// The leading space is part of the text the tests expect.
const QString kWrongFormat = QStringLiteral(" Can NOT open file or saved file has wrong format");
const QString kNoRack =
    QStringLiteral("You haven't selected a rack yet. Please select a Rack type (24U or 44U)");
const QString kOldVersion = QStringLiteral(
    "The file you are trying to open was created with Version 1.2 of QNL Stackwright; Your "
    "running Version 1.02;  The file might not open properly. Do you wnat to continue openning "
    "the file");
const QString kClearQuestion =
    QStringLiteral("Your rack contains unsaved work.  Are you sure you want to clear it?");

// Gives the buttons, icon and default a box must have for a text. The version question is a Yes/No
// box with the first button as default. The no-rack text and any text beginning " Can NOT add" are
// exclamation OK boxes, and every other text is a critical OK box.
MsgBoxKind kindOf(const QString& text) {
    if (text == kOldVersion) return {MsgButtons::YesNo, MsgIcon::Information, MsgDefault::First};
    if (text == kNoRack || text.startsWith(QLatin1String(" Can NOT add"))) {
        return {MsgButtons::Ok, MsgIcon::Exclamation};
    }
    return {MsgButtons::Ok, MsgIcon::Critical};
}

// The header gets its CRLF here and the body brings its own line ends, so rackFile(kHeader,
// "0\r\n44\r\n") gives three lines: the header, a count of 0 and rack type 44.
QByteArray rackFile(const QByteArray& header, const QByteArray& body) {
    return QByteArray(header) + "\r\n" + body;
}
// The cases below show what each field does. Another first field gives kNotARackFile, "2" in place
// of "02" in the third field gives the version question, and other letter case in either field
// still opens.
constexpr const char* kHeader = R"("QNL Stackwright","Version 1","02")";

// What the main window shows of a rack and what it holds of it.
struct RackView {
    // One (Kind, Sub) pair for each entry of shared.ItemList, in list order.
    std::vector<std::pair<int, int>> items;
    // ItemsAdded comes from the window's vars, and the other four fields come from shared.
    int rackItemCount, itemsAdded, rackSizeU, freeU, rackType;
    QStringList totals, captions;
    std::vector<TwipsRect> boxes;
    std::vector<QImage> pictures;
    bool operator==(const RackView& o) const {
        return items == o.items && rackItemCount == o.rackItemCount && itemsAdded == o.itemsAdded &&
               rackSizeU == o.rackSizeU && freeU == o.freeU && rackType == o.rackType &&
               totals == o.totals && captions == o.captions && boxes == o.boxes &&
               pictures == o.pictures;
    }
};

class OpenRackTest : public OpenTest {
protected:
    // Builds the snapshot from ItemList up to ItemListCount, the counts and sizes in shared, and
    // the four total text boxes. It also takes each of 20 slots: a caption when a report is shown
    // and that caption is not hidden, and the box's twips rectangle and picture when the box is
    // visible. Pictures compare as QImage, so their pixels must match too.
    RackView view() const {
        RackView v{};
        for (int i = 0; i < shared.ItemListCount; ++i) {
            v.items.emplace_back(shared.ItemList[i].Kind, shared.ItemList[i].Sub);
        }
        v.rackItemCount = shared.RackItemCount;
        v.itemsAdded = window->vars().ItemsAdded;
        v.rackSizeU = shared.RackSizeU;
        v.freeU = shared.FreeU;
        v.rackType = shared.RackType;
        for (const char* box : {"AmpsTextTot", "BtusTextTot", "HeightTextTot", "WeightTextTot"}) {
            v.totals << QString::fromStdString(text(QLatin1String(box)));
        }
        // Twenty is the number of items the "a 21st item" case leaves placed.
        for (int p = 0; p < 20; ++p) {
            if (report() && !caption(p)->isHidden()) v.captions << caption(p)->text();
            if (box(p)->isVisible()) {
                v.boxes.push_back(box(p)->twips());
                v.pictures.push_back(box(p)->picture().toImage());
            }
        }
        return v;
    }
    std::vector<std::pair<int, int>> listed() const { return view().items; }
};

// Unsaved work makes Open ask the clear question first. Answering No must stop before any dialog
// and leave the rack, the file name and the unsaved flag as they were.
TEST_F(OpenRackTest, DecliningTheClearQuestionOpensNothing) {
    instantMove(true);
    chooseRack(24);
    add(kServer.Kind);
    // No file is written, because Open stops before it reads anything.
    shared.RackFileName = path("known.skw").toStdString();
    const RackView before = view();
    boxes.queueAnswer(MsgAnswer::No);
    action(QStringLiteral("Open"))->trigger();
    EXPECT_EQ(messages(), QStringList{kClearQuestion});
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(view(), before);
    EXPECT_EQ(shared.RackFileName, path("known.skw").toStdString());
    EXPECT_TRUE(shared.UnsavedChanges);
}

// The rack is cleared before the dialog appears, and Cancel does not bring it back. The window
// ends with no size chosen, NoRack checked, no file name, an empty status panel and no box shown.
TEST_F(OpenRackTest, CancelLeavesAnEmptyRackWithNoSizeChosen) {
    instantMove(true);
    chooseRack(44);
    add(kServer.Kind);
    // saveAs clears UnsavedChanges, so Open asks nothing and no answer needs to be queued.
    saveAs(QStringLiteral("rack.skw"));
    action(QStringLiteral("Open"))->trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Open File"));
    press("CancelButton");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(shared.RackItemCount, 0);
    EXPECT_EQ(shared.RackSizeU, 0);
    EXPECT_TRUE(option("NoRack")->isChecked());
    EXPECT_TRUE(shared.RackFileName.empty());
    EXPECT_EQ(statusPanel(), QString());
    EXPECT_TRUE(boxes.shown().empty());
}

// The checks run in order: the file must exist, then the product, then the version, then the body.
// A failure shows its message and loads no item. For rack type 30 the open still completes with
// the path kept, but each of the two items gets kNoRack and the rack stays at size 0. A count of 0
// ignores the item line that follows.
TEST_F(OpenRackTest, TheOpenButtonChecksAFileInOrderBeforeAnythingIsReplayed) {
    enum class Dialog { Open, Unloaded };
    struct Case {
        const char* name;
        std::optional<QByteArray> file;  // none: there is no file
        std::vector<MsgAnswer> answers;
        QStringList messages;
        Dialog dialog;
        bool opened;  // RackFileName and the status panel hold the path
        int rackSizeU;
        std::vector<std::pair<int, int>> items;
    };
    // Only the minor version field differs from kHeader, and that alone triggers kOldVersion.
    const QByteArray otherVersion = R"("QNL Stackwright","Version 1","2")";
    // clang-format off
    const std::vector<Case> cases = {
        {"missing file", std::nullopt, {},
         {kNoSuchFile}, Dialog::Unloaded, false, 0, {}},
        {"another product", rackFile(R"("QNL Rackwright","Version 1","02")", "1\r\n24\r\n7,3\r\n"), {},
         {kNotARackFile}, Dialog::Open, false, 0, {}},
        {"the product and version in other letters",
         rackFile(R"("qnl STACKWRIGHT","version 1","02")", "1\r\n24\r\n7,3\r\n"), {},
         {}, Dialog::Unloaded, true, 24, {{7, 3}}},
        {"another version, answered No", rackFile(otherVersion, "1\r\n24\r\n7,3\r\n"), {MsgAnswer::No},
         {kOldVersion}, Dialog::Open, false, 0, {}},
        {"another version, answered Yes", rackFile(otherVersion, "1\r\n24\r\n7,3\r\n"), {MsgAnswer::Yes},
         {kOldVersion}, Dialog::Unloaded, true, 24, {{7, 3}}},
        {"an empty file", QByteArray(), {},
         {kWrongFormat}, Dialog::Open, false, 0, {}},
        {"a count that is no number", rackFile(kHeader, "x\r\n24\r\n"), {},
         {kWrongFormat}, Dialog::Open, false, 0, {}},
        {"a model its kind has not", rackFile(kHeader, "1\r\n24\r\n7,9\r\n"), {},
         {kWrongFormat}, Dialog::Open, false, 0, {}},
        {"a count beyond the item lines", rackFile(kHeader, "3\r\n24\r\n7,3\r\n"), {},
         {kWrongFormat}, Dialog::Open, false, 0, {}},
        {"rack type 30", rackFile(kHeader, "2\r\n30\r\n7,3\r\n4,0\r\n"), {},
         {kNoRack, kNoRack}, Dialog::Unloaded, true, 0, {}},
        {"a count of 0", rackFile(kHeader, "0\r\n44\r\n7,3\r\n"), {},
         {}, Dialog::Unloaded, true, 44, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty directory and fresh state, so no file, answer or box
        // from the case before can leak into it.
        restart();
        const QString file = path("rack.skw");
        // The "missing file" case writes nothing, so the typed path names no file.
        if (c.file) write(file, *c.file);
        action(QStringLiteral("Open"))->trigger();
        typePath(file);
        // Answers are queued before OK is pressed, because the version question is asked during
        // that press.
        for (MsgAnswer a : c.answers) boxes.queueAnswer(a);
        press("OKButton");

        EXPECT_EQ(messages(), c.messages);
        for (const auto& shown : boxes.shown()) {
            EXPECT_EQ(shown.kind, kindOf(shown.text)) << shown.text.toStdString();
            EXPECT_EQ(shown.title, QStringLiteral("QNL Stackwright"));
        }
        // No answer may be left over, which proves each queued answer was taken by a box that was
        // really shown.
        EXPECT_EQ(boxes.unusedAnswers(), 0u);
        // "Open" means the dialog is still loaded and visible. Anything else counts as unloaded.
        EXPECT_EQ(dialog() != nullptr && dialog()->isVisible(), c.dialog == Dialog::Open);
        EXPECT_EQ(shared.RackFileName, c.opened ? file.toStdString() : std::string());
        EXPECT_EQ(statusPanel(), c.opened ? file : QString());
        EXPECT_EQ(shared.RackSizeU, c.rackSizeU);
        EXPECT_EQ(listed(), c.items);
        EXPECT_EQ(shared.RackItemCount, static_cast<int>(c.items.size()));
        // Opening must leave InstantMove as restart left it, whatever the replay does with it.
        EXPECT_FALSE(window->vars().InstantMove) << "back to its value";
    }
}

// Runs once with Instant Move off and once with it on. The rack is built with it on, and the mode
// under test is set only before saving. The opened rack must then match the built one in every
// field, and a second save must give back the same bytes.
TEST_F(OpenRackTest, ASavedRackOpensItemForItemAndSavesToTheSameBytes) {
    const std::vector<PosRec> items = {kServer5A, kUps, {2, 2}, {5, 1}, kKeyboard, {1, 2}};
    for (const bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "Instant Move on" : "Instant Move off");
        restart();
        instantMove(true);
        chooseRack(44);
        addAll(items);
        instantMove(instant);
        saveAs(QStringLiteral("rack.skw"));
        const QByteArray saved = contents(path("rack.skw"));
        // The saved file must equal the writer's rendering of the current shared state.
        ASSERT_EQ(saved.toStdString(), rackFileBytes(shared));
        const RackView built = view();
        ASSERT_EQ(built.items.size(), items.size());
        // Selecting another kind first lets the SelKind check below show that the replay set it.
        clickPalette(kFiller8U.Kind);

        open(path("rack.skw"));

        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(view(), built);
        EXPECT_EQ(statusPanel(), path("rack.skw"));
        EXPECT_EQ(shared.RackFileName, path("rack.skw").toStdString());
        // A freshly opened rack counts as unsaved, so the later Save has a flag to clear.
        EXPECT_TRUE(shared.UnsavedChanges);
        EXPECT_EQ(window->vars().InstantMove, instant);
        EXPECT_EQ(action(QStringLiteral("instant"))->isChecked(), instant);
        EXPECT_TRUE(option("Rack44")->isChecked());
        EXPECT_FALSE(option("NoRack")->isEnabled());
        EXPECT_EQ(window->vars().SelKind, items.back().Kind) << "the last replayed kind";
        EXPECT_EQ(window->windowTitle(), QStringLiteral("QNL Stackwright Version 1.02"));

        // Save reuses the opened file's name and shows no dialog.
        action(QStringLiteral("Save"))->trigger();
        EXPECT_EQ(contents(path("rack.skw")), saved);
        EXPECT_FALSE(shared.UnsavedChanges);
        EXPECT_EQ(messages(), QStringList());
    }
}

// Each refused item shows the message the add command would show and is then skipped, while the
// rest of the file is still replayed. The dialog closes as after a normal open.
TEST_F(OpenRackTest, ItemsTheRackRefusesAreSkippedWithTheAddCommandsMessages) {
    using Items = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        QByteArray body;
        QStringList messages;
        Items placed;
        const char* chosen;  // the rack option the file's rack type selects
    };
    // In the 24U case the fourth item, (2,0), is 5U high with only 1U left, so it is skipped and
    // (7,3) is still placed after it.
    const QString noRoom = QStringLiteral(
        "Your rack does not have enough free space to add this component.  The item you're "
        "attempting to add is  5U's high, but you have only  1U's available.  Please delete one "
        "or more components before adding this one.");
    // A count of 21 and a 44U rack with 21 lines of (4,0): the first 20 are placed, and the 21st
    // gets " Can NOT add more items !".
    QByteArray twentyOne = "21\r\n44\r\n";
    for (int i = 0; i < 21; ++i) twentyOne += "4,0\r\n";
    const std::vector<Case> cases = {
        {"beyond the rack's height, the next moving down",
         "5\r\n24\r\n0,0\r\n0,0\r\n1,0\r\n2,0\r\n7,3\r\n",
         {noRoom},
         Items{{0, 0}, {0, 0}, {1, 0}, {7, 3}},
         "Rack24"},
        {"a 21st item",
         twentyOne,
         {QStringLiteral(" Can NOT add more items !")},
         Items(20, {4, 0}),
         "Rack44"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        write(path("rack.skw"), rackFile(kHeader, c.body));
        open(path("rack.skw"));
        EXPECT_EQ(messages(), c.messages);
        for (const auto& shown : boxes.shown()) {
            EXPECT_EQ(shown.kind, (MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation}));
        }
        EXPECT_EQ(dialog(), nullptr) << "the open completes";
        EXPECT_EQ(listed(), c.placed);
        EXPECT_EQ(shared.RackItemCount, static_cast<int>(c.placed.size()));
        // ItemsAdded counts only the placed items, not the lines read.
        EXPECT_EQ(window->vars().ItemsAdded, static_cast<int>(c.placed.size()));
        // Exactly one rack option must be checked: the one named by the case.
        for (const char* rackOption : {"NoRack", "Rack24", "Rack44"}) {
            EXPECT_EQ(option(rackOption)->isChecked(), QLatin1String(rackOption) == c.chosen)
                << rackOption;
        }
    }
}

// Open is triggered with an empty rack, so no question is asked and the dialog stays up while a
// 24U rack with two kFiller1U is built. Pressing OK then asks the clear question. No keeps the
// dialog and that rack, and Yes clears it and loads the 44U file.
TEST_F(OpenRackTest, ARackBuiltWhileTheDialogIsOpenIsClearedAgainFirst) {
    write(path("rack.skw"), rackFile(kHeader, "1\r\n44\r\n0,0\r\n"));
    action(QStringLiteral("Open"))->trigger();
    instantMove(true);
    chooseRack(24);
    addAll({kFiller1U, kFiller1U});
    instantMove(false);
    typePath(path("rack.skw"));

    boxes.queueAnswer(MsgAnswer::No);
    press("OKButton");
    EXPECT_EQ(messages(), QStringList{kClearQuestion});
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    // These (7,3) pairs are the two kFiller1U added above.
    EXPECT_EQ(listed(), (std::vector<std::pair<int, int>>{{7, 3}, {7, 3}}));
    EXPECT_EQ(shared.RackSizeU, 24);
    EXPECT_TRUE(shared.RackFileName.empty());

    boxes.queueAnswer(MsgAnswer::Yes);
    press("OKButton");
    EXPECT_EQ(messages(), (QStringList{kClearQuestion, kClearQuestion}));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(listed(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(shared.RackSizeU, 44);
    EXPECT_EQ(shared.RackItemCount, 1);
}

}  // namespace

namespace {

// The callback queues Yes and triggers Exit while the replay is still under way. Both items must
// still be placed before the window closes.
TEST_F(OpenRackTest, ExitDuringAFlyingReplayEndsTheProgramOnceTheOpenHasEnded) {
    write(path("rack.skw"), rackFile(kHeader, "2\r\n44\r\n0,0\r\n7,3\r\n"));
    instantMove(true);  // so the replay flies its items
    action(QStringLiteral("Open"))->trigger();
    typePath(path("rack.skw"));
    atYield(3, [this] {
        boxes.queueAnswer(MsgAnswer::Yes);
        action(QStringLiteral("Exit"))->trigger();
    });
    press("OKButton");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialog(), nullptr);
    // Both file items are present, so Exit took effect only after the open had ended.
    EXPECT_EQ(listed(), (std::vector<std::pair<int, int>>{{0, 0}, {7, 3}}));
    EXPECT_EQ(messages().back(), QStringLiteral("Your rack contains unsaved work.  Are you sure "
                                                "you want to exit and lose your work?"));
}

TEST_F(OpenRackTest, ADialogThatCannotLoadEndsInTheMessageOfSaveAsOrOpen) {
    // The current directory is gone, so the dialog has nothing to list.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    // The directory is entered before it is removed, because a removed directory cannot be
    // entered.
    ASSERT_TRUE(QDir::setCurrent(path("gone")));
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("gone")));
    instantMove(true);
    chooseRack(24);
    add(kFiller1U.Kind, kFiller1U.Sub);
    struct Case {
        const char* command;
        const char* message;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"SaveAs", "Error Occurred", MsgIcon::Exclamation},
        {"Open", "error occurred", MsgIcon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Clearing the flag keeps Open from asking the clear question, so the single box expected
        // is the error.
        shared.UnsavedChanges = false;
        boxes.clear();
        action(QLatin1String(c.command))->trigger();
        // Deferred deletes are processed here, so a dialog that unloaded itself is really gone
        // before findChildren is checked.
        finishUnloads();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QLatin1String(c.message));
        EXPECT_EQ(boxes.shown()[0].kind, (MsgBoxKind{MsgButtons::Ok, c.icon}));
        EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("QNL Stackwright"));
        EXPECT_TRUE(window->findChildren<SAVINGFIL*>().isEmpty()) << "nothing half loaded";
    }
}

}  // namespace
