// The File menu's Open, Save and Save As, and what the open/save dialog
// reads and writes of the main window.
#include <QLineEdit>

#include "mainwindow/rackmain.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "rackfile/rackfileio.h"
#include "rackfile/rackfilemessages.h"
#include "rackfile/savingfil.h"

// While an item flies, the rack is half placed: neither written nor replaced.

void RackMain::Open_Click() {
    if (vars_.PlacingBusy) return;
    try {
        RackClear_Click();
        if (shared_.ClearAnswer == "YES") savingFil_.get().showOpenMode();
    } catch (...) {
        savingFil_.unload();
        tellUser(services_.messageBoxes, QStringLiteral("error occurred"), MsgIcon::Critical);
    }
}

void RackMain::Save_Click() {
    if (vars_.PlacingBusy) return;
    try {
        if (shared_.ItemListCount == 0) {
            tellRackIsEmpty(services_.messageBoxes);
        } else if (shared_.RackFileName.empty()) {
            SaveAs_Click();
        } else {
            writeRackFile(shared_);
        }
    } catch (...) {
        tellUser(services_.messageBoxes, QStringLiteral("Encountered an error"), MsgIcon::Critical);
    }
}

void RackMain::SaveAs_Click() {
    if (vars_.PlacingBusy) return;
    try {
        if (shared_.ItemListCount > 0) {
            savingFil_.get().showSaveMode();
        } else {
            tellRackIsEmpty(services_.messageBoxes);
        }
    } catch (...) {
        savingFil_.unload();
        tellUser(services_.messageBoxes, QStringLiteral("Error Occurred"), MsgIcon::Exclamation);
    }
}

QString RackMain::itemNoText() const { return ItemNoText->text(); }

void RackMain::setSSPanel1Caption(const QString& caption) { SSPanel1->setCaption(caption); }

OptionButton& RackMain::rackOption(std::int16_t sizeU) const {
    return sizeU == 44 ? *Rack44 : *Rack24;
}
