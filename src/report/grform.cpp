/*
 * Builds the graphical report window: a text surface for the printed header, four heading labels,
 * a rack picture and twenty hidden item pictures, each with a caption label, all placed in twips.
 * Form_Load sets the Label2 heading, picks fonts from what the printer service lists among the
 * screen fonts, warning once for each missing one, and then captions the items already in the
 * rack. showRack and placeItem copy drawings in from other picture boxes, at places the caller
 * supplies. Printing first checks the default printer's fonts, then prints with the buttons left
 * out and the headings recoloured.
 */
#include "report/grform.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include "catalogue/producttexts.h"
#include "mainwindow/controlfactory.h"
#include "platform/legacyfonts.h"
#include "platform/messageboxservice.h"
#include "platform/picturebox.h"
#include "platform/printerservice.h"
#include "platform/textsurface.h"
#include "platform/toplevel.h"
#include "rackbuild/rackitem.h"
#include "rackbuild/rackmodel.h"
#include "report/reportprinting.h"

namespace {

// The on-screen colour of Label3 and Label4; paintHeadings swaps it for the window-text colour
// while printing.
const QColor kPurple(128, 0, 128);

QLabel* heading(QWidget* parent, const char* name, const QString& text, const TwipsRect& rect,
                const QFont& font) {
    QLabel* label = controls::label(parent, QLatin1String(name), text, rect);
    label->setFont(font);
    return label;
}

void paint(QLabel* label, const QColor& colour) {
    controls::setColour(label, QPalette::WindowText, colour);
}

// Keeps the boldness of the control's current font and sets family, size and italic anew.
QFont withSize(const QString& family, double points, const QFont& design, bool italic) {
    return legacyFont(family, points, design.bold(), italic);
}

// Linux has neither of the original window system's own fonts; the nearest
// are the system's fixed-pitch font and its general font.
QString terminalFamily() { return QFontDatabase::systemFont(QFontDatabase::FixedFont).family(); }
QString systemFamily() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(); }

}  // namespace

GrForm::GrForm(QWidget* owner, const ProgramState& shared, const RackMainState& rack,
               Services& services)
    : QDialog(owner, Qt::Window), shared_(shared), rack_(rack), services_(services) {
    setObjectName(QStringLiteral("grForm"));
    // The window deletes itself when closed by its frame; OK and Escape only hide it, so it stays
    // loaded across reports.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Graphical Report"));
    setFont(windowFont(true));
    createControls();
    // Unlike SAVINGFIL, no fixed size is set, so the window can be resized.
    placeClientArea(this, {210, 510, 8310, 6330});
}

void GrForm::createControls() {
    surface_ = new TextSurface(this);
    surface_->setObjectName(QStringLiteral("report"));
    surface_->setAccessibleName(QStringLiteral("Graphical Report"));

    printmebutton = controls::button(this, QStringLiteral("printmebutton"),
                                     QStringLiteral("Print Me"), {7200, 120, 975, 495});
    okbutton = controls::button(this, QStringLiteral("okbutton"), QStringLiteral("OK"),
                                {6120, 120, 975, 495});
    // Enter presses OK, which hides the window.
    okbutton->setDefault(true);
    connect(okbutton, &QPushButton::clicked, this, &GrForm::okbutton_Click);
    connect(printmebutton, &QPushButton::clicked, this, &GrForm::printmebutton_Click);

    Label1 = heading(this, "Label1", QStringLiteral("QNL"), {150, 1680, 1635, 420},
                     legacyFont(QStringLiteral("Bookman Old Style"), 15.75, true));
    Label2 = heading(this, "Label2", QStringLiteral("24U/44U"), {150, 2220, 1995, 345},
                     legacyFont(QStringLiteral("Britannic Bold"), 11.25, true));
    Label3 = heading(this, "Label3", QStringLiteral("Calbrant Rack"), {120, 2490, 2085, 585},
                     legacyFont(QStringLiteral("Britannic Bold"), 14.25, true, true));
    Label4 =
        heading(this, "Label4", QStringLiteral("Configuration Display"), {120, 3030, 2145, 555},
                legacyFont(QStringLiteral("Britannic Bold"), 9.75, true, true));
    // Screen colours from the start: Label3 and Label4 purple.
    paintHeadings(false);

    grRackPic = new PictureBox(this);
    grRackPic->setObjectName(QStringLiteral("grRackPic"));
    grRackPic->setTwips({2370, 1740, 1395, 1275});
    grRackPic->setAccessibleName(QStringLiteral("Rack drawing"));

    // Twenty slots, indexed by rack position in placeItem and Form_Load, so a position must lie in
    // 0..19.
    for (int i = 0; i < 20; ++i) {
        // Out of the way until a report places them beside the rack.
        auto* picture = new PictureBox(this);
        picture->setObjectName(QStringLiteral("grpic_%1").arg(i));
        // Each picture starts 30 twips right of the last, and each caption 150 twips below the
        // last, before any report moves them.
        picture->setTwips({120 + 30 * i, 4800, 1035, 90});
        picture->hide();
        grpic_[i] = picture;

        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("itemdesc_%1").arg(i));
        caption->setFont(legacyFont(QStringLiteral("Arial"), 6.75));
        caption->setTextFormat(Qt::PlainText);
        placeTwips(caption, {3720, 600 + 150 * i, 4500, 150});
        caption->hide();
        itemdesc_[i] = caption;
    }
}

void GrForm::Form_Load() {
    writeHeading();

    bool screenArial = false;
    bool screenBookman = false;
    bool screenBritannic = false;
    // Exact, case-sensitive family names; any other entry is ignored.
    for (const QString& name : services_.printers.screenFontNames()) {
        if (name == QLatin1String("Arial")) {
            screenArial = true;
        } else if (name == QLatin1String("Bookman Old Style")) {
            screenBookman = true;
        } else if (name == QLatin1String("Britannic Bold")) {
            screenBritannic = true;
        }
    }

    const auto warn = [this](const char* text) {
        services_.messageBoxes.show(QLatin1String(text),
                                    MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation},
                                    QLatin1String(ProductTag));
    };

    // Captions get 7-point Arial when the screen has it, else 6 points of the fixed-pitch family.
    QFont captionFont = legacyFont(QStringLiteral("Arial"), 7);
    if (!screenArial) {
        warn(
            " The Arial font type is not installed on your system; The terminal font type is "
            "used in its place");
        captionFont = legacyFont(terminalFamily(), 6);
    }
    // Sets all twenty captions, shown or not, so a later placeItem finds the right font already in
    // place.
    for (QLabel* caption : itemdesc_) caption->setFont(captionFont);

    if (screenBookman) {
        Label1->setFont(legacyFont(QStringLiteral("Bookman Old Style"), 16, true));
    } else {
        warn(
            " The Bookman Old Style font type is not installed on your system; The System font "
            "type is used in its place");
        Label1->setFont(legacyFont(systemFamily(), 10, true));
    }

    // One family serves Label2 to Label4; without Britannic Bold all three fall to size 10, and
    // Label4 is 10 either way.
    const QString headings = screenBritannic ? QStringLiteral("Britannic Bold") : systemFamily();
    if (!screenBritannic) {
        warn(
            " The Britannic Bold font type is not installed on your system; The System font type "
            "is used in its place");
    }
    Label2->setFont(withSize(headings, screenBritannic ? 11 : 10, Label2->font(), false));
    Label3->setFont(withSize(headings, screenBritannic ? 14 : 10, Label3->font(), true));
    Label4->setFont(withSize(headings, 10, Label4->font(), true));
    paintHeadings(false);

    // Loaded again after an unload, the window would otherwise show the
    // items already in the rack without their captions.
    for (int p = 0; p < shared_.RackItemCount; ++p) {
        // Assumes RackItemCount is at most 20, the number of caption labels.
        itemdesc_[p]->setText(QString::fromStdString(itemCaption(rackItemAt(rack_, p))));
        itemdesc_[p]->show();
    }
}

// The heading names the rack the report draws, not the option that happened
// to be chosen when the window was first loaded.
void GrForm::writeHeading() {
    // Any size but 24 or 44 leaves Label2 blank.
    switch (shared_.RackSizeU) {
        case 24:
            Label2->setText(QStringLiteral("24U"));
            break;
        case 44:
            Label2->setText(QStringLiteral("44U"));
            break;
        default:
            Label2->clear();
            break;
    }
}

void GrForm::cls() { surface_->cls(); }

// Replaces the surface's whole text with these lines, such as those graphReportHeaderLines
// returns.
void GrForm::printHeader(const std::vector<std::string>& lines) { surface_->setLines(lines); }

QStringList GrForm::printedLines() const { return surface_->lines(); }

TwipsRect GrForm::rackImagePlace() const { return grRackPic->twips(); }

void GrForm::showRack(const PictureBox& drawing, int width, int height) {
    // Height, then width, then the picture, so the drawing is copied into a box already at its new
    // size.
    grRackPic->setHeightTwips(height);
    grRackPic->setWidthTwips(width);
    grRackPic->copyPictureFrom(drawing);
}

void GrForm::placeItem(int position, const PictureBox& rackBox, const TwipsRect& picture,
                       const TwipsRect& caption) {
    // position must lie in 0..19; the picture is resized and filled before it moves, and
    // placeTwips moves the caption to the caller's rectangle.
    PictureBox* copy = grpic_[position];
    copy->show();
    copy->setHeightTwips(picture.height);
    copy->setWidthTwips(picture.width);
    copy->copyPictureFrom(rackBox);
    // Copies the accessible name along with the picture, so the report's copy is announced as the
    // rack's item is.
    copy->setAccessibleName(rackBox.accessibleName());
    placeTwips(itemdesc_[position], caption);
    copy->moveTwips(picture.left, picture.top);
}

// On paper every heading is in the window-text colour; on screen the last two
// are purple.
void GrForm::paintHeadings(bool printing) {
    const QColor text = palette().color(QPalette::WindowText);
    paint(Label1, text);
    paint(Label2, text);
    paint(Label3, printing ? text : kPurple);
    paint(Label4, printing ? text : kPurple);
}

void GrForm::printmebutton_Click() {
    // Stops when printerInstalled returns false.
    if (!printerInstalled(services_)) return;

    const QStringList fonts = services_.printers.defaultPrinterFontNames();
    const char* const needed[] = {"Arial", "Bookman Old Style", "Britannic Bold"};
    bool missing = false;
    // Every missing font gets its own message before printing is refused, so the user sees up to
    // three in one go.
    for (const char* font : needed) {
        if (fonts.contains(QLatin1String(font))) continue;
        missing = true;
        services_.messageBoxes.show(
            QStringLiteral("The default printer does not have the %1 font; the Graphical Report "
                           "is not printed")
                .arg(QLatin1String(font)),
            MsgBoxKind{MsgButtons::Ok, MsgIcon::Exclamation}, QLatin1String(ProductTag));
    }
    if (missing) return;

    // The callback gives the printing helper a way to recolour the headings for paper, true, or
    // for screen, false.
    printWithoutButtons(*this, {okbutton, printmebutton}, services_,
                        [this](bool printing) { paintHeadings(printing); });
}

// Hides rather than closes, so WA_DeleteOnClose does not destroy the window and its state stays
// loaded.
void GrForm::okbutton_Click() { hide(); }

// Escape answers as OK does: it hides the window and keeps it loaded.
void GrForm::reject() { okbutton_Click(); }
