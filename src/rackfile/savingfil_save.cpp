// The dialog's Save button: the overwrite question, the name rule, the write.
#include <QLineEdit>

#include "mainwindow/rackmain.h"
#include "rackfile/rackfileio.h"
#include "rackfile/rackfilemessages.h"
#include "rackfile/savingfil.h"

void SAVINGFIL::SaveButton_Click() {
    if (main_.vars().PlacingBusy) return;
    try {
        const bool validName = ValidFileName();
        const bool exists = FileExist();
        if (exists &&
            !userSaysYes(
                services_.messageBoxes,
                QStringLiteral("The file specified already exist do you want to reolace it?"),
                MsgIcon::Question)) {
            return;
        }
        if (!validName) {
            tellUser(services_.messageBoxes,
                     QStringLiteral("Invalid file name, file name should have 3 letters extension"),
                     MsgIcon::Critical);
            return;
        }
        shared_.RackFileName = text1->text().toStdString();
        // The rack may have been cleared in the main window while the dialog was open.
        if (shared_.ItemListCount == 0) {
            tellRackIsEmpty(services_.messageBoxes);
        } else {
            writeRackFile(shared_);
        }
        unload();
    } catch (...) {
        tellUser(services_.messageBoxes, QStringLiteral("Encountered an Error"), MsgIcon::Critical);
    }
}
