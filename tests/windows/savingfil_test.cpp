#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "rackfile/dirlistbox.h"
#include "rackfile/filelistbox.h"
#include "rackfilefixture.h"
#include "support/exposedaswindow.h"

namespace {

class SavingFilTest : public RackFileTest {
protected:
    // A rack with one item, so Save As shows the dialog.
    void showSaveDialog() {
        if (shared.ItemListCount == 0) {
            instantMove(true);
            if (!window->vars().RackChosen) chooseRack(24);
            add(kFiller1U.Kind, kFiller1U.Sub);
        }
        action(QStringLiteral("SaveAs"))->trigger();
        ASSERT_NE(dialog(), nullptr);
    }
    void showOpenDialog() {
        if (shared.UnsavedChanges) boxes.queueAnswer(MsgAnswer::Yes);
        action(QStringLiteral("Open"))->trigger();
        ASSERT_NE(dialog(), nullptr);
    }
    DirListBox* dirList() const { return dialogChild<DirListBox>("DirList"); }
    FileListBox* fileList() const { return dialogChild<FileListBox>("FilList"); }
    QComboBox* driveList() const { return dialogChild<QComboBox>("DrvList"); }
    // Opens a directory of the directory list as a user does, by a double-click.
    void openDirectory(const QString& directory) {
        for (int row = 0; row < dirList()->count(); ++row) {
            if (dirList()->item(row)->data(Qt::UserRole).toString() == directory) {
                doubleClickRow(dirList(), row);
                return;
            }
        }
        ADD_FAILURE() << "no entry for " << directory.toStdString();
    }
    QStringList listed(const QListWidget* list) const {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row) texts << list->item(row)->text().trimmed();
        return texts;
    }
};

TEST_F(SavingFilTest, ItStandsAtItsTwipsWithEveryControlInTabOrder) {
    showSaveDialog();
    SAVINGFIL* d = dialog();
    EXPECT_EQ(d->geometry(), pixelRect({2565, 3060, 4650, 4140}));
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "it cannot be resized";
    EXPECT_FALSE(d->windowIcon().isNull());
    EXPECT_FALSE(d->isModal());

    struct Control {
        const char* name;
        TwipsRect twips;
        const char* text;
    };
    const Control controls[] = {
        {"DirList", {150, 810, 1515, 2505}, nullptr},
        {"FilList", {1710, 810, 1605, 2400}, nullptr},
        {"text1", {150, 450, 3165, 315}, nullptr},
        {"DrvList", {150, 3360, 1515, 315}, nullptr},
        {"FileName", {180, 150, 1185, 285}, "File Name"},
        {"SaveButton", {3570, 420, 915, 345}, "Save"},
        {"CancelButton", {3570, 900, 945, 345}, "Cancel"},
        {"OKButton", {3570, 1350, 945, 315}, "Open"},
    };
    QStringList names;
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        names << QLatin1String(c.name);
        QWidget* w = dialogChild(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(twipsOf(w), c.twips);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->text(), QLatin1String(c.text));
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_EQ(b->text(), QLatin1String(c.text));
            EXPECT_FALSE(b->isDefault() || b->autoDefault()) << "Enter presses no button";
        }
    }
    EXPECT_TRUE(dialogChild<QLabel>("FileName")->font().bold());

    QStringList chain;
    QWidget* w = dirList();
    for (int step = 0; step < 200 && chain.size() < names.size(); ++step) {
        if (names.contains(w->objectName()) && !chain.contains(w->objectName())) {
            chain << w->objectName();
        }
        w = w->nextInFocusChain();
    }
    EXPECT_EQ(chain, names) << "tab order";
    EXPECT_EQ(d->focusWidget(), dirList()) << "the directory list has the focus at open";

    EXPECT_TRUE(exposedAsWindow(d, QStringLiteral("Save File")));
}

TEST_F(SavingFilTest, EachModeSetsCaptionButtonsAndFileListAndKeepsThePathBox) {
    const QColor windowText = QApplication::palette().color(QPalette::Text);
    struct Step {
        const char* name;
        bool open;
        const char* caption;
        TwipsRect okButton;
        QColor fileText;
    };
    const Step steps[] = {
        {"save mode at load", false, "Save File", {3570, 1350, 945, 315}, QColor(192, 192, 192)},
        {"switched to open mode", true, "Open File", {3570, 420, 945, 315}, windowText},
        {"switched back to save mode",
         false,
         "Save File",
         {3570, 420, 945, 315},
         QColor(192, 192, 192)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.open) {
            showOpenDialog();
        } else {
            showSaveDialog();
        }
        if (QLatin1String(s.name) == QLatin1String("save mode at load")) typePath(path("kept.skw"));
        SAVINGFIL* d = dialog();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowTitle(), QLatin1String(s.caption));
        EXPECT_EQ(dialogChild<QPushButton>("SaveButton")->isVisible(), !s.open);
        EXPECT_EQ(dialogChild<QPushButton>("OKButton")->isVisible(), s.open);
        EXPECT_EQ(twipsOf(dialogChild("OKButton")), s.okButton);
        EXPECT_EQ(fileList()->isEnabled(), s.open);
        EXPECT_EQ(fileList()->palette().color(QPalette::Text), s.fileText);
        EXPECT_EQ(fileList()->pattern(), QStringLiteral("*.*"));
        EXPECT_EQ(pathBox(), path("kept.skw")) << "switching modes keeps the path box";
    }
    EXPECT_EQ(window->findChildren<SAVINGFIL*>().size(), 1);
}

TEST_F(SavingFilTest, OpeningADirectoryProposesItsUntitledFileOverATypedName) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    write(path("sub/inside.skw"), "x");
    showOpenDialog();
    EXPECT_EQ(dirList()->path(), dir.path());
    EXPECT_EQ(pathBox(), path("untitled.skw")) << "the load proposes the current directory";

    struct Step {
        const char* name;
        QString directory;
        QString proposed;
    };
    const Step steps[] = {
        {"a sub-directory", path("sub"), path("sub/untitled.skw")},
        {"back to its parent", dir.path(), path("untitled.skw")},
        {"the root, with one separator", QStringLiteral("/"), QStringLiteral("/untitled.skw")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        typePath(QStringLiteral("typed.skw"));
        openDirectory(s.directory);
        EXPECT_EQ(dirList()->path(), s.directory);
        EXPECT_EQ(fileList()->path(), s.directory);
        EXPECT_EQ(pathBox(), s.proposed);
        if (s.directory == path("sub")) {
            EXPECT_EQ(listed(fileList()), QStringList{QStringLiteral("inside.skw")});
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SavingFilTest, TheFileListShowsOrdinaryFilesAndOnlyOpenModeTakesADoubleClick) {
    for (const char* name : {"b.txt", "A.skw", "README", ".hidden"}) write(path(name), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    showSaveDialog();
    EXPECT_EQ(listed(fileList()), (QStringList{"A.skw", "b.txt", "README"}));
    doubleClickRow(fileList(), 1);
    EXPECT_EQ(pathBox(), path("untitled.skw")) << "greyed in save mode";

    showOpenDialog();
    doubleClickRow(fileList(), 1);
    EXPECT_EQ(pathBox(), path("b.txt"));
    EXPECT_NE(dialog(), nullptr) << "the file is not opened before Open is pressed";
}

TEST_F(SavingFilTest, FileExistJudgesExactlyTheFileThePathBoxNames) {
    write(path("RACK1.SKW"), "x");
    write(path(".hidden.skw"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.skw")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("other")));
    write(path("other/there.skw"), "x");
    struct Case {
        const char* name;
        QString pathBox;
        bool exists;
    };
    const std::vector<Case> cases = {
        {"the exact name", path("RACK1.SKW"), true},
        {"another letter case names another file", path("rack1.skw"), false},
        {"a directory", path("folder.skw"), false},
        {"a hidden file", path(".hidden.skw"), false},
        {"a wildcard", path("*.SKW"), false},
        {"a missing file", path("none.skw"), false},
        {"a directory alone", dir.path() + QLatin1Char('/'), false},
        {"a file in another directory than the list's", path("other/there.skw"), true},
        {"a name relative to the current directory", QStringLiteral("RACK1.SKW"), true},
    };
    showOpenDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typePath(c.pathBox);
        EXPECT_EQ(dialog()->FileExist(), c.exists);
    }
}

TEST_F(SavingFilTest, TheNameRuleJudgesTheLastComponentOfThePathBox) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a.b")));
    struct Case {
        const char* name;
        QString pathBox;
        bool written;
    };
    const std::vector<Case> cases = {
        {"eight and three", path("RACK0001.SKW"), true},
        {"one and three", path("a.b12"), true},
        {"a directory with a point before it", path("a.b/rack.skw"), true},
        {"two-letter extension", path("rack.sk"), false},
        {"ten before the point", path("myrackfile.skw"), false},
        {"a blank", path("my rack.skw"), false},
        {"two points", path("rack.skw.bak"), false},
        {"no name after the directory", path("a.b/"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        showSaveDialog();
        typePath(c.pathBox);
        press("SaveButton");
        EXPECT_EQ(QFileInfo(c.pathBox).isFile(), c.written);
        EXPECT_EQ(dialog() != nullptr, !c.written) << "a refused name keeps the dialog open";
        if (!c.written) {
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(
                boxes.shown()[0].text,
                QStringLiteral("Invalid file name, file name should have 3 letters extension"));
            EXPECT_EQ(boxes.shown()[0].kind, (MsgBoxKind{MsgButtons::Ok, MsgIcon::Critical}));
            EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("QNL Stackwright"));
        }
    }
}

TEST_F(SavingFilTest, AReadableDriveIsOpenedAndAnUnreadableOneUndoneSilently) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("disk")));
    showOpenDialog();
    EXPECT_EQ(driveList()->itemText(0), QStringLiteral("/"));
    for (int i = 0; i < driveList()->count(); ++i) {
        EXPECT_TRUE(QFileInfo(driveList()->itemText(i)).isDir()) << i;
    }
    // Drives that come and go while the dialog is open, as removable media do.
    driveList()->addItem(path("disk"));
    driveList()->addItem(path("gone"));

    typePath(QStringLiteral("typed.skw"));
    driveList()->setCurrentIndex(driveList()->count() - 2);
    EXPECT_EQ(dirList()->path(), path("disk"));
    EXPECT_EQ(pathBox(), path("disk/untitled.skw"));

    typePath(QStringLiteral("typed.skw"));
    driveList()->setCurrentIndex(driveList()->count() - 1);
    EXPECT_EQ(driveList()->currentText(), path("disk")) << "back to the directory's drive";
    EXPECT_EQ(dirList()->path(), path("disk"));
    EXPECT_EQ(pathBox(), QStringLiteral("typed.skw"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SavingFilTest, EscapeAndEnterPressNothingWhileCancelAndTheCloseBoxUnload) {
    showSaveDialog();
    QTest::keyClick(dialog(), Qt::Key_Escape);
    QTest::keyClick(dialogChild<QLineEdit>("text1"), Qt::Key_Return);
    finishUnloads();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFileInfo::exists(path("untitled.skw")));

    typePath(QStringLiteral("typed.skw"));
    press("CancelButton");
    EXPECT_EQ(dialog(), nullptr);

    showSaveDialog();
    EXPECT_EQ(pathBox(), path("untitled.skw")) << "loaded afresh";
    dialog()->close();
    finishUnloads();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(shared.ItemListCount, 1) << "nothing else changes";
    EXPECT_TRUE(shared.RackFileName.empty());
}

TEST_F(SavingFilTest, TheMainWindowStaysUsableAndItsExitClosesTheDialog) {
    showSaveDialog();
    add(kFiller1U.Kind, kFiller1U.Sub);
    EXPECT_EQ(shared.ItemListCount, 2);
    EXPECT_TRUE(dialog()->isVisible());

    boxes.queueAnswer(MsgAnswer::Yes);
    action(QStringLiteral("Exit"))->trigger();
    finishUnloads();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
