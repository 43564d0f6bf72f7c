/*
 * Builds the window that both text reports use: a text surface showing lines in a fixed font, an
 * OK button that hides the window, and a Print Me button that prints the window's image. The two
 * layouts differ in object name, caption, geometry in twips and which button comes first in the
 * tab order. The rack window clears the surface, shows the form and hands it the finished lines
 * through print, and printedLines reads them back from the surface.
 */
#include "report/textreportform.h"

#include <QPushButton>

#include "mainwindow/controlfactory.h"
#include "platform/legacyfonts.h"
#include "platform/textsurface.h"
#include "platform/toplevel.h"
#include "report/reportprinting.h"

const TextReportLayout kItemReportLayout{"ItemReportForm",       "Item Report",
                                         {180, 540, 8175, 6315}, {6000, 120, 975, 495},
                                         {7080, 120, 975, 495},  true};

const TextReportLayout kMessageReportLayout{"MessageReportForm",    "Message Report",
                                            {195, 615, 8115, 6225}, {5880, 120, 975, 495},
                                            {6960, 120, 975, 495},  false};

namespace {

// The item report's table, its Totals line and its power line end by column
// 100. Both text reports print in the font that shows those columns whole in
// the item report window, so neither the screen nor the printed window image
// loses a column.
constexpr int kTableColumns = 100;

QFont reportFont() {
    return windowFixedFontFitting(kTableColumns, twipsToPixels(kItemReportLayout.window.width));
}

QPushButton* reportButton(QWidget* parent, const char* name, const QString& caption,
                          const TwipsRect& rect) {
    QPushButton* button = controls::button(parent, QLatin1String(name), caption, rect);
    button->setFont(windowFont(true));
    return button;
}

}  // namespace

TextReportForm::TextReportForm(QWidget* owner, const TextReportLayout& layout, Services& services)
    : QDialog(owner, Qt::Window), services_(services) {
    setObjectName(QLatin1String(layout.objectName));
    // Closing the frame destroys the window, while OK and Escape only hide it, so a hidden window
    // is reused by the next report.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QLatin1String(layout.caption));

    surface_ = new TextSurface(this);
    surface_->setObjectName(QStringLiteral("report"));
    surface_->setAccessibleName(QLatin1String(layout.caption));
    surface_->setFont(reportFont());
    okbutton = reportButton(this, "okbutton", QStringLiteral("OK"), layout.okbutton);
    // As the dialog's default button, OK also answers Enter.
    okbutton->setDefault(true);
    printmebutton =
        reportButton(this, "printmebutton", QStringLiteral("Print Me"), layout.printmebutton);
    // The item report layout sets this flag, so Tab goes from OK to Print Me there; the message
    // report layout clears it and starts with Print Me.
    if (layout.okFirstInTabOrder) {
        setTabOrder(okbutton, printmebutton);
    } else {
        setTabOrder(printmebutton, okbutton);
    }
    connect(okbutton, &QPushButton::clicked, this, &TextReportForm::okbutton_Click);
    connect(printmebutton, &QPushButton::clicked, this, &TextReportForm::printmebutton_Click);

    // The client area is sized from the layout last, once all the controls exist.
    placeClientArea(this, layout.window);
}

void TextReportForm::cls() { surface_->cls(); }

void TextReportForm::print(const std::vector<std::string>& lines) { surface_->setLines(lines); }

QStringList TextReportForm::printedLines() const { return surface_->lines(); }

void TextReportForm::okbutton_Click() { hide(); }

// Escape answers as OK does.
void TextReportForm::reject() { okbutton_Click(); }

void TextReportForm::printmebutton_Click() {
    // With no printer only the warning appears; otherwise both buttons are hidden for the print
    // and restored afterwards.
    if (!printerInstalled(services_)) return;
    printWithoutButtons(*this, {okbutton, printmebutton}, services_);
}
