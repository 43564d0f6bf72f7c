// The add command and the placing of an item, with its flight into the rack.
#include <QLabel>

#include "catalogue/producttexts.h"
#include "mainwindow/rackmain.h"
#include "platform/messageboxservice.h"
#include "platform/picturebox.h"
#include "platform/text/numbertext.h"
#include "platform/yieldservice.h"
#include "rackbuild/flightpath.h"
#include "rackbuild/rackgeometry.h"
#include "report/grform.h"

// Checks the add in the order the model tests it: at most 20 items, then a chosen rack, then room.
// A 24U rack holding 20U turns away a 5U item, since 20 + 5 > 24. Only an add that passes all
// three and finds no flight under way is counted, placed and then appended to the item list.
void RackMain::ItemPool_DblClick(std::int16_t Index) {
    const int k = Index;
    const std::int16_t m = rack_.shownModel(k);
    const ItemRec& entry = vars_.AvailItems[k][m];

    const AddRefusal refusal = rack_.addRefusal(k);
    if (refusal != AddRefusal::None) {
        refuseAdd(refusal, entry);
        return;
    }
    // A double-click while another item is flying is put to the tests above
    // and then ignored.
    if (vars_.PlacingBusy) return;

    // The caption label is picked by ItemsAdded before countAccepted raises it, so with three
    // items added the fourth item's caption goes to label 3.
    QLabel* caption = grForm().itemdesc(vars_.ItemsAdded);
    caption->setText(QString::fromStdString(itemCaption(entry)));
    caption->show();
    rack_.countAccepted();
    AddItemToRack(Index);
    rack_.appendToList(k, m);
}

// Each refusal has its own exclamation box; None shows nothing.
void RackMain::refuseAdd(AddRefusal refusal, const ItemRec& entry) {
    const MsgBoxKind kind{MsgButtons::Ok, MsgIcon::Exclamation};
    const QString product = QLatin1String(ProductTag);
    switch (refusal) {
        case AddRefusal::RackFull:
            services_.messageBoxes.show(QStringLiteral(" Can NOT add more items !"), kind, product);
            break;
        case AddRefusal::NoRack:
            services_.messageBoxes.show(
                QStringLiteral("You haven't selected a rack yet. Please select a Rack type (24U "
                               "or 44U)"),
                kind, product);
            break;
        case AddRefusal::NoRoom: {
            // The free units shown are RackSizeU minus TotalU, so a 44U rack holding 40U reports
            // 4U against the item's height.
            const std::string text =
                "Your rack does not have enough free space to add this component.  The item "
                "you're attempting to add is " +
                generalText(entry.Height) + "U's high, but you have only " +
                generalText(shared_.RackSizeU - vars_.TotalU) +
                "U's available.  Please delete one or more components before adding this one.";
            services_.messageBoxes.show(QString::fromStdString(text), kind,
                                        QStringLiteral("Not Enough Room"));
            break;
        }
        case AddRefusal::None:
            break;
    }
}

// Claims the next rack position, sizes that position's box to the item, lets a moving copy of the
// palette picture fly to the top of the stack, and only then shows the box and totals the item.
void RackMain::AddItemToRack(std::int16_t k) {
    const std::int16_t m = rack_.shownModel(k);
    // The palette picture may change under the flight (the user can click
    // the palette meanwhile), so what is placed is taken now.
    const PictureBox& palettePicture = *Itempool[k];
    const TwipsRect source = palettePicture.twips();
    const QPixmap picture = palettePicture.picture();

    // A negative position means another placing holds the rack; beginPlacing has still marked the
    // rack unsaved.
    const int n = rack_.beginPlacing(k, m);
    if (n < 0) return;

    PictureBox* box = RackItemPics[n];
    const BoxSize size = placedBoxSize(k, source.width, source.height);
    box->setHeightTwips(size.height);
    box->setWidthTwips(size.width);
    box->setPicture(picture);
    box->setBorder(false);

    // The moving picture starts exactly over the palette picture and is raised so it passes over
    // the rack drawing.
    movepic->setTwips(source);
    movepic->show();
    movepic->raise();
    movepic->setPicture(picture);

    if (!vars_.InstantMove) fly(palettePicture, size.height);

    // PlaceTop is the bottom edge for the new box. With PlaceTop 6000 and a box 900 twips high,
    // the box top lands at 5100.
    box->moveTwips(vars_.PlaceLeft, vars_.PlaceTop - size.height);
    movepic->hide();
    box->show();

    // Clears PlacingBusy, so double-clicks that arrive while the flight yields are turned away
    // until this point.
    rack_.finishPlacing(n);
    ShowTotals();
    vars_.PlaceTop = placeTopAfter(k, vars_.PlaceTop, source.height);
    nameRackBoxes();
}

// Moves the picture through each step of the path from the palette to the stack top, yielding
// after each one so the window repaints. Input handled during those yields is why the add and rack
// commands test PlacingBusy.
void RackMain::fly(const PictureBox& palettePicture, int boxHeight) {
    const TwipsRect source = palettePicture.twips();
    const FlightStart start{source.left, source.top,      source.height,
                            boxHeight,   vars_.PlaceLeft, vars_.PlaceTop};
    for (const FlightStep& step : flightPath(start)) {
        movepic->moveTwips(step.left, step.top);
        services_.yielder.yield();
    }
}
