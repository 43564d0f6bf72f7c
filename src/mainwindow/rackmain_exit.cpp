// The way out: File, Exit, the END button and any close of the window.
#include <QCloseEvent>

#include "mainwindow/aboutform.h"
#include "mainwindow/contactform.h"
#include "mainwindow/rackmain.h"
#include "platform/messageboxservice.h"
#include "rackfile/savingfil.h"
#include "report/grform.h"
#include "report/textreportform.h"

void RackMain::Exit_Click() { close(); }

void RackMain::Command1_Click() { close(); }

void RackMain::closeEvent(QCloseEvent* event) {
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    // Ending the program closes every other window without running its handlers.
    aboutForm_.unload();
    contactForm_.unload();
    grForm_.unload();
    ItemReportForm.unload();
    MessageReportForm.unload();
    if (SAVINGFIL* dialog = savingFil_.ifLoaded()) dialog->unload();
    event->accept();
}

// Whether the window may close; the reason for the close makes no difference.
bool RackMain::Form_QueryUnload() {
    MsgAnswer answer = MsgAnswer::Yes;
    if (shared_.UnsavedChanges) {
        answer = services_.messageBoxes.show(
            QStringLiteral("Your rack contains unsaved work.  Are you sure you want to exit and "
                           "lose your work?"),
            MsgBoxKind{MsgButtons::YesNo, MsgIcon::Critical, MsgDefault::Second},
            QStringLiteral("Rack Modified"));
    }
    return answer != MsgAnswer::No;
}
