#pragma once

#include <string>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/panel3d.h"
#include "rackbuildfixture.h"
#include "rackfile/savingfil.h"

// A started main window whose current directory is a fresh temporary one, so
// the open/save dialog proposes its names there and nothing is ever written
// into the source tree; with short ways to drive the dialog and the files.
class RackFileTest : public RackBuildTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        home = QDir::currentPath();
        QDir::setCurrent(dir.path());
        RackBuildTest::SetUp();
    }
    void TearDown() override {
        window.reset();
        QDir::setCurrent(home);
    }

    // Starts the program afresh in an empty directory, forgetting every box shown.
    void restart() {
        window.reset();
        const QDir current(dir.path());
        for (const QFileInfo& entry :
             current.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.isDir()) {
                QDir(entry.filePath()).removeRecursively();
            } else {
                QFile::remove(entry.filePath());
            }
        }
        shared = ProgramState{};
        boxes.clear();
        RackBuildTest::SetUp();
    }

    SAVINGFIL* dialog() const { return window->findChild<SAVINGFIL*>(QStringLiteral("SAVINGFIL")); }
    template <typename T = QWidget>
    T* dialogChild(const char* name) const {
        EXPECT_NE(dialog(), nullptr) << "the dialog is not loaded";
        return dialog() ? dialog()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QString pathBox() const { return dialogChild<QLineEdit>("text1")->text(); }
    void typePath(const QString& path) {
        QLineEdit* box = dialogChild<QLineEdit>("text1");
        box->selectAll();
        QTest::keyClicks(box, path);
    }
    // Clicks a button of the dialog; an unload it causes takes effect at once.
    void press(const char* button) {
        QTest::mouseClick(dialogChild<QPushButton>(button), Qt::LeftButton);
        finishUnloads();
    }
    static void finishUnloads() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void doubleClickRow(QListWidget* list, int row) {
        // A list lays its items out only when the event loop comes round.
        list->doItemsLayout();
        const QRect place = list->visualItemRect(list->item(row));
        // As the window system delivers it: a click, then the double-click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
    static int rowOf(const QListWidget* list, const QString& text) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().trimmed() == text) return row;
        }
        return -1;
    }

    // Save As through the dialog to a name in the temporary directory.
    void saveAs(const QString& name) {
        action(QStringLiteral("SaveAs"))->trigger();
        typePath(path(name));
        press("SaveButton");
    }
    // File, Open (the rack is cleared without unsaved work), then the file.
    void open(const QString& path) {
        if (shared.UnsavedChanges) boxes.queueAnswer(MsgAnswer::Yes);
        action(QStringLiteral("Open"))->trigger();
        typePath(path);
        press("OKButton");
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    QString statusPanel() const { return child<Panel3D>(QStringLiteral("SSPanel1"))->caption(); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : boxes.shown()) texts << box.text;
        return texts;
    }

    QTemporaryDir dir;
    QString home;
};
