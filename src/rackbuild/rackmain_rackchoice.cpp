// Choosing the rack, clearing it, and re-stacking its boxes.
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/rackmain.h"
#include "platform/messageboxservice.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/picturebox.h"
#include "rackbuild/rackgeometry.h"
#include "report/grform.h"

void RackMain::Rack24_Click() { chooseRack(24); }

void RackMain::Rack44_Click() { chooseRack(44); }

void RackMain::chooseRack(std::int16_t sizeU) {
    // The choice sets the free units and the base of the stack afresh; a
    // second click on the chosen option must not do that under placed items.
    if (vars_.PlacingBusy || (vars_.RackChosen && shared_.RackItemCount > 0)) return;

    // Any size other than 44 gets the 24U drawing and the lowered position.
    const bool big = sizeU == 44;
    // The unchosen options are disabled, so the choice stands until Clear Rack enables them again.
    NoRack->setValue(false);
    NoRack->setEnabled(false);
    OptionButton* other = big ? Rack24 : Rack44;
    other->setValue(false);
    other->setEnabled(false);

    // The model takes the size as the rack size, the stored type and the free units, and marks a
    // rack chosen.
    rack_.chooseRack(sizeU);

    const PictureBox& store = big ? *Pic44URack : *Pic24URack;
    RackPic->copyPictureFrom(store);
    RackPic->setHeightTwips(store.twips().height);
    // The 24U drawing is lowered so that both drawings end at the same place.
    RackPic->moveTwips(vars_.RackPicLeft, vars_.RackPicTop + (big ? 0 : vars_.RackHeightDiff));
    RackPic->show();

    // The stack base is derived from the drawing's final place, so it must follow the move above;
    // a 24U drawing gets a base lowered with it.
    const StackBase base = stackBase(sizeU, RackPic->twips().left, RackPic->twips().top);
    vars_.PlaceLeft = base.left;
    vars_.PlaceTop = base.top;
}

// Only the option values and the chosen flag change. Sizes, the drawing and the stack base stay as
// they were.
void RackMain::NoRack_Click() {
    Rack44->setValue(false);
    Rack24->setValue(false);
    vars_.RackChosen = false;
}

// ClearAnswer records "NO" or "YES" for whoever called the clear. With nothing unsaved, no
// question is asked and the clear goes ahead.
void RackMain::RackClear_Click() {
    if (vars_.PlacingBusy) return;

    MsgAnswer answer = MsgAnswer::Yes;
    if (shared_.UnsavedChanges) {
        answer = services_.messageBoxes.show(
            QStringLiteral("Your rack contains unsaved work.  Are you sure you want to clear it?"),
            MsgBoxKind{MsgButtons::YesNo, MsgIcon::Exclamation, MsgDefault::Second},
            QStringLiteral("Rack has been modified"));
    }
    if (answer == MsgAnswer::No) {
        shared_.ClearAnswer = "NO";
        return;
    }
    shared_.ClearAnswer = "YES";

    // The report pictures, rack boxes and captions are hidden for each position before rack_.clear
    // zeroes RackItemCount. After the clear, this loop would hide nothing.
    if (shared_.RackItemCount > 0) {
        GrForm& report = grForm();
        for (int p = 0; p < shared_.RackItemCount; ++p) {
            report.grpic(p)->hide();
            RackItemPics[p]->hide();
            report.itemdesc(p)->clear();
            report.itemdesc(p)->hide();
        }
    }
    rack_.clear();
    SSPanel1->setCaption(QString());
    // The total boxes show 0 to match the totals the model has just zeroed.
    for (QLineEdit* box : {AmpsTextTot, BtusTextTot, HeightTextTot, WeightTextTot}) {
        box->setText(QStringLiteral("0"));
    }

    // The options return to their start: none chosen, every one enabled again.
    NoRack->setValue(true);
    NoRack->setEnabled(true);
    Rack24->setValue(false);
    Rack24->setEnabled(true);
    Rack44->setValue(false);
    Rack44->setEnabled(true);
    RackPic->moveTwips(vars_.RackPicLeft, vars_.RackPicTop);
    RackPic->hide();
    nameRackBoxes();
}

// Restacks the placed boxes from the drawing's current base in position order. Each box's bottom
// sits at PlaceTop, and the next PlaceTop is 20 twips above that box's top. From a base of 8000
// with boxes 600 and 300 high, the tops land at 7400 and 7080, and PlaceTop ends at 7060.
void RackMain::RedrawRack() {
    RackPic->copyPictureFrom(shared_.RackSizeU == 44 ? *Pic44URack : *Pic24URack);
    const StackBase base =
        stackBase(shared_.RackSizeU, RackPic->twips().left, RackPic->twips().top);
    vars_.PlaceLeft = base.left;
    vars_.PlaceTop = base.top;
    for (int p = 0; p < shared_.RackItemCount; ++p) {
        PictureBox* box = RackItemPics[p];
        const int height = box->twips().height;
        box->moveTwips(vars_.PlaceLeft, vars_.PlaceTop - height);
        vars_.PlaceTop = static_cast<std::int16_t>(vars_.PlaceTop - height - 20);
    }
}
