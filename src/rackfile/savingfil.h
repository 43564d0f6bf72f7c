#pragma once

#include <QDialog>

#include "catalogue/programstate.h"
#include "platform/services.h"

class DirListBox;
class DriveListBox;
class FileListBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RackMain;

// The open/save dialog, modeless: the user picks the path of a rack file to
// save or to open. Save As and Open put it in their mode; its Save button
// writes the rack, its Open button reads a file and rebuilds the rack through
// the main window's public commands, as a user would. Unloading it destroys
// it, and the next use loads it afresh with a new proposed name.
class SAVINGFIL : public QDialog {
    Q_OBJECT
public:
    SAVINGFIL(RackMain& main, ProgramState& shared, Services& services);

    void showSaveMode();
    void showOpenMode();

    // The path box names an ordinary file that is there.
    bool FileExist() const;

    // Hides the dialog and destroys it once its handlers have returned; while
    // an opened rack is being rebuilt it only hides it, and the rebuild's end
    // unloads it.
    void unload();

    // Escape presses no button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void DirList_Change();
    void DrvList_Change();
    void FilList_DblClick();
    void CancelButton_Click();
    void SaveButton_Click();
    void OKButton_Click();
    void RebuildRack();
    bool ValidFileName() const;

    RackMain& main_;
    ProgramState& shared_;
    Services& services_;
    bool rebuilding_ = false;

    DirListBox* DirList = nullptr;
    FileListBox* FilList = nullptr;
    QLineEdit* text1 = nullptr;
    DriveListBox* DrvList = nullptr;
    QLabel* FileName = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OKButton = nullptr;
};
