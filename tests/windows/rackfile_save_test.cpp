/*
 * Tests the Save and Save As commands and the dialog's Save button. A state table fixes, for each
 * way in, the boxes shown, the file name and unsaved flag afterwards, whether the dialog stays,
 * and what the target file holds. Further tests cover a write that fails, a name near the file
 * system's length limit, and commands given while an item is moving. A regular file named "plain"
 * makes every path below it unwritable. NoFileMayGrow makes any growing write fail for as long as
 * it is in scope.
 */
#include <csignal>

#include <sys/resource.h>

#include "rackfile/rackfilewriter.h"
#include "rackfilefixture.h"

namespace {

using SaveTest = RackFileTest;

// Texts are compared exactly against the boxes shown.
const QString kEmptyRack = QStringLiteral("The Rack is empty; Nothing to save");
const QString kReplace =
    QStringLiteral("The file specified already exist do you want to reolace it?");
const QString kInvalidName =
    QStringLiteral("Invalid file name, file name should have 3 letters extension");
const QString kSaveError = QStringLiteral("Encountered an error");
const QString kDialogError = QStringLiteral("Encountered an Error");

// An empty-rack warning is an exclamation OK box, and the replace question is a Yes/No question
// box with the first button as default. Every other text is a critical OK box.
MsgBoxKind kindOf(const QString& text) {
    if (text == kEmptyRack) return {MsgButtons::Ok, MsgIcon::Exclamation};
    if (text == kReplace) return {MsgButtons::YesNo, MsgIcon::Question, MsgDefault::First};
    return {MsgButtons::Ok, MsgIcon::Critical};
}

// No file may grow while it lives, not even for root: writes fail at once
// instead of raising the signal that would end the test.
class NoFileMayGrow {
public:
    // Saves the current limit and sets only the soft limit to 0, keeping the hard limit. It also
    // ignores SIGXFSZ, so a write past the limit returns an error and the process keeps running.
    NoFileMayGrow() {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit none = previous_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the saved limit and the earlier signal handler. The scope that holds the object
    // decides how long writes fail.
    ~NoFileMayGrow() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Copying is deleted so that no two destructors restore the same limit and handler.
    NoFileMayGrow(const NoFileMayGrow&) = delete;
    NoFileMayGrow& operator=(const NoFileMayGrow&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Each row sets a starting state, one way of saving, and the answers given. Two rows are less
// obvious. "myrackfile.skw" is refused where "rack.skw" is accepted. If that file already exists,
// the replace question comes before the refusal and a Yes does not save it.
TEST_F(SaveTest, EachWayOfSavingEndsAsItsStateTableSays) {
    enum class Entry { Save, SaveAs, DialogSave };
    enum class Dialog { NotShown, Open, Unloaded };
    struct Case {
        const char* name;
        Entry entry;
        bool emptyRack;
        const char* knownFile;  // the current file before, "" for none
        const char* pathBox;    // the dialog's path box, in the temporary directory
        bool fileThere;         // that file exists before, holding "old"
        bool clearedMeanwhile;  // the rack is cleared while the dialog is open
        std::vector<MsgAnswer> answers;
        QStringList messages;
        const char* fileNameAfter;
        bool unsavedAfter;
        Dialog dialog;
        bool written;  // the rack's bytes stand in the named file afterwards
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Save with a known file name writes at once",
         Entry::Save, false, "known.skw", "", false, false, {},
         {}, "known.skw", false, Dialog::NotShown, true},
        {"Save with no file name is Save As",
         Entry::Save, false, "", "", false, false, {},
         {}, "", true, Dialog::Open, false},
        {"Save refuses an empty rack",
         Entry::Save, true, "known.skw", "", false, false, {},
         {kEmptyRack}, "known.skw", false, Dialog::NotShown, false},
        {"Save with no file name refuses an empty rack",
         Entry::Save, true, "", "", false, false, {},
         {kEmptyRack}, "", false, Dialog::NotShown, false},
        {"Save As refuses an empty rack",
         Entry::SaveAs, true, "", "", false, false, {},
         {kEmptyRack}, "", false, Dialog::NotShown, false},
        {"a known file that cannot be written",
         Entry::Save, false, "plain/rack.skw", "", false, false, {},
         {kSaveError}, "plain/rack.skw", true, Dialog::NotShown, false},
        {"dialog: written",
         Entry::DialogSave, false, "", "rack.skw", false, false, {},
         {}, "rack.skw", false, Dialog::Unloaded, true},
        {"dialog: overwrite answered No",
         Entry::DialogSave, false, "", "rack.skw", true, false, {MsgAnswer::No},
         {kReplace}, "", true, Dialog::Open, false},
        {"dialog: overwrite answered Yes",
         Entry::DialogSave, false, "", "rack.skw", true, false, {MsgAnswer::Yes},
         {kReplace}, "rack.skw", false, Dialog::Unloaded, true},
        {"dialog: name refused",
         Entry::DialogSave, false, "", "myrackfile.skw", false, false, {},
         {kInvalidName}, "", true, Dialog::Open, false},
        {"dialog: an existing file is asked about before its name is refused",
         Entry::DialogSave, false, "", "myrackfile.skw", true, false, {MsgAnswer::Yes},
         {kReplace, kInvalidName}, "", true, Dialog::Open, false},
        {"dialog: rack found empty",
         Entry::DialogSave, false, "", "rack.skw", false, true, {},
         {kEmptyRack}, "rack.skw", false, Dialog::Unloaded, false},
        {"dialog: error message",
         Entry::DialogSave, false, "", "plain/rack.skw", false, false, {},
         {kDialogError}, "plain/rack.skw", true, Dialog::Open, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // A regular file where a directory should be: no one, root included, writes below it.
        write(path("plain"), "not a directory");
        // The known file takes precedence over the path box. When both are empty, target is empty
        // and no file check is made.
        const char* named = c.knownFile[0] ? c.knownFile : c.pathBox;
        const QString target = named[0] ? path(QLatin1String(named)) : QString();
        if (c.fileThere) write(target, "old");
        instantMove(true);
        chooseRack(24);
        if (!c.emptyRack) addAll({kServer, kFiller1U});
        if (c.knownFile[0]) shared.RackFileName = path(QLatin1String(c.knownFile)).toStdString();
        // The expected bytes are taken before the save is run. Rows that clear the rack meanwhile
        // expect nothing to be written.
        const std::string expectedBytes = rackFileBytes(shared);

        if (c.entry == Entry::DialogSave) {
            action(QStringLiteral("SaveAs"))->trigger();
            typePath(target);
            if (c.clearedMeanwhile) clearRack();
            // The box list is cleared after typing, so only boxes from the Save press are counted.
            boxes.clear();
            for (MsgAnswer a : c.answers) boxes.queueAnswer(a);
            press("SaveButton");
        } else {
            boxes.clear();
            action(QLatin1String(c.entry == Entry::Save ? "Save" : "SaveAs"))->trigger();
            // This unloads a dialog that the command opened and then closed at once.
            finishUnloads();
        }

        EXPECT_EQ(messages(), c.messages);
        for (const auto& shown : boxes.shown()) {
            EXPECT_EQ(shown.kind, kindOf(shown.text)) << shown.text.toStdString();
            EXPECT_EQ(shown.title, QStringLiteral("QNL Stackwright"));
        }
        EXPECT_EQ(boxes.unusedAnswers(), 0u);
        const QString fileNameAfter =
            c.fileNameAfter[0] ? path(QLatin1String(c.fileNameAfter)) : QString();
        EXPECT_EQ(QString::fromStdString(shared.RackFileName), fileNameAfter);
        EXPECT_EQ(shared.UnsavedChanges, c.unsavedAfter);
        EXPECT_EQ(dialog() != nullptr && dialog()->isVisible(), c.dialog == Dialog::Open);
        if (c.dialog == Dialog::Open) {
            EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Save File"));
        }
        // There are three outcomes: the rack's bytes, an untouched "old" file, or no file created
        // at all.
        if (c.written) {
            EXPECT_EQ(contents(target).toStdString(), expectedBytes);
        } else if (c.fileThere) {
            EXPECT_EQ(contents(target), "old");
        } else if (!target.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        // Saving leaves the status panel empty even when RackFileName is set.
        EXPECT_EQ(statusPanel(), QString()) << "saving shows no file name";
        EXPECT_EQ(window->windowTitle(), QStringLiteral("QNL Stackwright Version 1.02"));
    }
}

TEST_F(SaveTest, AFailedWriteLeavesThePreviousFileAndTheRackUnsaved) {
    instantMove(true);
    chooseRack(44);
    add(kServer.Kind);
    saveAs(QStringLiteral("rack.skw"));
    const QByteArray before = contents(path("rack.skw"));
    ASSERT_FALSE(before.isEmpty());
    add(kUps.Kind);
    ASSERT_TRUE(shared.UnsavedChanges);

    {
        // The limit holds only for this Save and is lifted at the closing brace.
        const NoFileMayGrow full;
        action(QStringLiteral("Save"))->trigger();
    }
    EXPECT_EQ(messages(), QStringList{kSaveError});
    EXPECT_EQ(contents(path("rack.skw")), before);
    // Only the original file may remain in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("rack.skw")})
        << "no temporary file is left behind";
    EXPECT_TRUE(shared.UnsavedChanges);

    // The flag is still set, so Exit asks. Answering No keeps the window open.
    boxes.queueAnswer(MsgAnswer::No);
    action(QStringLiteral("Exit"))->trigger();
    EXPECT_EQ(boxes.shown().back().title, QStringLiteral("Rack Modified")) << "Exit still asks";
    EXPECT_TRUE(window->isVisible());

    // With the limit lifted, the same Save now writes the current rack and clears the flag.
    action(QStringLiteral("Save"))->trigger();
    EXPECT_EQ(contents(path("rack.skw")).toStdString(), rackFileBytes(shared));
    EXPECT_FALSE(shared.UnsavedChanges);
}

TEST_F(SaveTest, AFileWhoseNameIsNearTheFileSystemsLimitSavesBack) {
    // 250 bytes: a temporary name made longer than the file's own passes 255.
    const QString name = QString(246, QLatin1Char('r')) + QStringLiteral(".skw");
    instantMove(true);
    chooseRack(24);
    add(kServer.Kind);
    // The bytes come from a first session and are written under the long name only after restart
    // has emptied the directory.
    const std::string opened = rackFileBytes(shared);
    restart();
    instantMove(true);
    write(path(name), QByteArray::fromStdString(opened));
    open(path(name));
    ASSERT_EQ(shared.RackItemCount, 1);
    add(kUps.Kind);

    action(QStringLiteral("Save"))->trigger();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(contents(path(name)).toStdString(), rackFileBytes(shared));
    // This confirms the added item changed the bytes, so the content check is not met merely by
    // leaving the old file.
    EXPECT_NE(rackFileBytes(shared), opened);
    EXPECT_FALSE(shared.UnsavedChanges);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name})
        << "no temporary file is left behind";
}

// The callback fires Save, Save As and Open during the add. None of them may write the known file,
// show a dialog or a box, or disturb the item being added.
TEST_F(SaveTest, NothingIsSavedOrOpenedWhileAnItemFlies) {
    chooseRack(44);
    shared.RackFileName = path("known.skw").toStdString();
    atYield(3, [this] {
        for (const char* command : {"Save", "SaveAs", "Open"}) {
            action(QLatin1String(command))->trigger();
        }
    });
    add(kServer.Kind);
    // More than three yields proves the callback ran while the item was moving.
    EXPECT_GT(yields, 3);
    EXPECT_FALSE(QFileInfo::exists(path("known.skw")));
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(shared.RackItemCount, 1);
    EXPECT_EQ(shared.ItemListCount, 1);
}

}  // namespace
