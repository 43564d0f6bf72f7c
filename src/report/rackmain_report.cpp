// Report Rack: the rule checks, then the item, message and graphical reports.
#include <exception>

#include <QLineEdit>

#include "catalogue/producttexts.h"
#include "mainwindow/rackmain.h"
#include "platform/messageboxservice.h"
#include "platform/picturebox.h"
#include "platform/text/datetimetext.h"
#include "report/graphreport.h"
#include "report/grform.h"
#include "report/itemreport.h"
#include "report/messagelist.h"
#include "report/messagereport.h"
#include "report/rulechecks.h"
#include "report/textreportform.h"

namespace {

// Every report failure goes through this one-button box, which has the product tag as its title;
// only the icon differs between the text reports and the graphical one.
void reportFailed(Services& services, const char* text, MsgIcon icon) {
    services.messageBoxes.show(QLatin1String(text), MsgBoxKind{MsgButtons::Ok, icon},
                               QLatin1String(ProductTag));
}

// The layout works in twips, so each picture box is measured in twips rather than in pixels.
TwipsSize sizeOf(const PictureBox& box) { return {box.twips().width, box.twips().height}; }

}  // namespace

void RackMain::ReportRack_Click() {
    // An item in flight is not yet counted; the report waits for a whole rack.
    if (vars_.PlacingBusy) return;
    // The checks run first because the item report's warning line reads HasMessages and the
    // message report lists what they add. The list is emptied only after all three reports, so
    // pressing Report Rack again starts clean and does not repeat each warning.
    runRuleChecks(shared_, vars_);
    ItemReport();
    MessageReport();
    GraphReport();
    emptyMessageList(vars_);
}

std::array<std::string, 4> RackMain::idInfoTexts() const {
    std::array<std::string, 4> texts;
    // The four ID fields are read afresh for each report, so edits made since the last report show
    // up in its header.
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = idinfo[i]->text().toStdString();
    return texts;
}

void RackMain::ItemReport() {
    showTextReport(
        ItemReportForm, "Can NOT load Items report.  Could be running low on memory",
        [this] { return itemReportLines(idInfoTexts(), services_.clock.now(), shared_, vars_); });
}

void RackMain::MessageReport() {
    showTextReport(
        MessageReportForm, "Can NOT load report.  Could be running low on memory", [this] {
            return messageReportLines(idInfoTexts(), services_.clock.now(), shared_, vars_);
        });
}

// A report that fails says so and takes its window away with whatever it had
// printed; Report Rack goes on with the next one.
void RackMain::showTextReport(LazyForm<TextReportForm>& window, const char* failure,
                              const std::function<std::vector<std::string>()>& lines) {
    try {
        // get() may create the window. The surface is cleared and shown before the line builder
        // runs, so a builder that throws leaves that window to be unloaded in the handler.
        TextReportForm& form = window.get();
        form.cls();
        form.show();
        form.raise();
        form.print(lines());
    } catch (const std::exception&) {
        reportFailed(services_, failure, MsgIcon::Exclamation);
        window.unload();
    }
}

void RackMain::GraphReport() {
    try {
        // A failure anywhere in this block unloads the whole graphical window with a critical
        // icon. That includes an out-of-range position thrown by an at() call below.
        GrForm& form = grForm();
        form.cls();
        form.show();
        form.raise();
        form.writeHeading();
        form.printHeader(graphReportHeaderLines(idInfoTexts(), services_.clock.now(), shared_));

        GraphReportInput input;
        input.rackSizeU = shared_.RackSizeU;
        // The layout is computed from the place this form reserves for its rack image, and its
        // results are then applied to the same form.
        input.rackLeft = form.rackImagePlace().left;
        input.rackTop = form.rackImagePlace().top;
        input.pic24URack = sizeOf(*Pic24URack);
        input.pic44URack = sizeOf(*Pic44URack);
        // There is one picture size per occupied position, starting at position 0, the lowest. The
        // layout's pictures and captions are then read by those same positions.
        for (int p = 0; p < shared_.RackItemCount; ++p) {
            input.itemPictures.push_back(sizeOf(*RackItemPics.at(p)));
        }
        const GraphReportLayout layout = graphReportLayout(input);
        // Only Rack44U selects the large drawing; any other choice shows the 24U drawing.
        const PictureBox& drawing =
            layout.rackPicture == RackPicture::Rack44U ? *Pic44URack : *Pic24URack;
        form.showRack(drawing, layout.rackImage.width, layout.rackImage.height);
        for (int p = 0; p < shared_.RackItemCount; ++p) {
            form.placeItem(p, *RackItemPics.at(p), layout.pictures.at(p), layout.captions.at(p));
        }
    } catch (const std::exception&) {
        reportFailed(services_, " Can NOT Load Graphics Report.  Could be running low on memory",
                     MsgIcon::Critical);
        grForm_.unload();
    }
}
