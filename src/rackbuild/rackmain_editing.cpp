// Selecting an item in the rack, moving it up or down, and deleting it.
#include <QLabel>

#include "catalogue/producttexts.h"
#include "mainwindow/rackmain.h"
#include "platform/messageboxservice.h"
#include "platform/picturebox.h"
#include "rackbuild/rackgeometry.h"
#include "rackbuild/rackitem.h"
#include "report/grform.h"

void RackMain::RackItemPics_Click(std::int16_t Index) {
    if (vars_.PlacingBusy) return;
    vars_.SelRackPos = Index;
    showSelection();
}

void RackMain::showSelection() {
    for (PictureBox* box : RackItemPics) box->setBorder(false);
    RackItemPics[vars_.SelRackPos]->setBorder(true);
}

// After Clear Rack or Open the selection may name a position that holds no
// item; the edit commands then leave everything as it is.
bool RackMain::selectionNamesAnItem() const { return vars_.SelRackPos < shared_.RackItemCount; }

void RackMain::MoveUpButton_Click() {
    if (vars_.PlacingBusy || !selectionNamesAnItem()) return;
    if (vars_.SelRackPos == shared_.RackItemCount - 1) return;
    moveSelectedTo(vars_.SelRackPos + 1);
}

void RackMain::MoveDnButton_Click() {
    if (vars_.PlacingBusy || !selectionNamesAnItem()) return;
    if (vars_.SelRackPos == 0) return;
    moveSelectedTo(vars_.SelRackPos - 1);
}

void RackMain::moveSelectedTo(int n) {
    const int s = vars_.SelRackPos;
    // Loaded before the exchange: a fresh load writes the captions of the
    // rack as it stands, which the exchange below then swaps.
    GrForm& report = grForm();
    const PosRec selected = vars_.RackSlots[s];
    const PosRec neighbour = vars_.RackSlots[n];
    rack_.exchange(s, n);

    QLabel* captionS = report.itemdesc(s);
    QLabel* captionN = report.itemdesc(n);
    const QString temporary = captionS->text();
    captionS->setText(captionN->text());
    captionN->setText(temporary);

    PictureBox* boxS = RackItemPics[s];
    PictureBox* boxN = RackItemPics[n];
    temppic->copyPictureFrom(*boxS);
    boxS->copyPictureFrom(*boxN);
    boxS->setHeightTwips(movedBoxHeight(vars_.AvailItems[neighbour.Kind][neighbour.Sub].Height));
    boxS->setWidthTwips(Itempool[neighbour.Kind]->twips().width);
    boxN->copyPictureFrom(*temppic);
    boxN->setHeightTwips(movedBoxHeight(vars_.AvailItems[selected.Kind][selected.Sub].Height));
    boxN->setWidthTwips(Itempool[selected.Kind]->twips().width);

    RedrawRack();
    vars_.SelRackPos = static_cast<std::int16_t>(n);
    showSelection();
    nameRackBoxes();
}

void RackMain::DeleteButton_Click() {
    if (vars_.PlacingBusy) return;
    if (vars_.ItemsAdded == 0) {
        services_.messageBoxes.show(
            QStringLiteral("There is no Rack or the Rack is empty.  If you're trying to delete the "
                           "rack, please use the CLEAR command from RACK menu."),
            MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation},
            QStringLiteral("Cannot delete this item"));
        return;
    }
    if (!selectionNamesAnItem()) return;

    const int s = vars_.SelRackPos;
    // Loaded before the captions move, for the same reason as in a move.
    GrForm& report = grForm();
    const int r = rack_.remove(s);
    ShowTotals();

    for (int p = s; p < r; ++p) {
        PictureBox* box = RackItemPics[p];
        const PictureBox* above = RackItemPics[p + 1];
        box->copyPictureFrom(*above);
        box->setHeightTwips(above->twips().height);
        box->setWidthTwips(above->twips().width);
        report.itemdesc(p)->setText(report.itemdesc(p + 1)->text());
    }
    RackItemPics[r]->setHeightTwips(0);
    RackItemPics[r]->setWidthTwips(0);
    RackItemPics[r]->hide();
    report.grpic(r)->hide();
    report.itemdesc(r)->hide();

    RedrawRack();
    if (vars_.SelRackPos > 0) --vars_.SelRackPos;
    showSelection();
    nameRackBoxes();
}

// Screen readers announce each box by the item it shows.
void RackMain::nameRackBoxes() {
    for (int p = 0; p < 20; ++p) {
        QString name;
        if (p < shared_.RackItemCount) name = QString::fromStdString(rackItemAt(vars_, p).Name);
        RackItemPics[p]->setAccessibleName(name);
    }
}
