/*
 * Builds and drives the open/save dialog: a directory list, a file list, a drive list and a path
 * box, with Save, Open and Cancel buttons, all placed in twips. The constructor creates the
 * controls and then has Form_Load propose a name in the current directory. showSaveMode and
 * showOpenMode reconfigure the same controls for each use. A drive change sets the directory list,
 * and a directory change refreshes the file list and the path box. unload hides the dialog and
 * schedules its deletion, except while a rebuild is running.
 */
#include "rackfile/savingfil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/controlfactory.h"
#include "mainwindow/programicon.h"
#include "mainwindow/rackmain.h"
#include "platform/legacyfonts.h"
#include "platform/toplevel.h"
#include "rackfile/dirlistbox.h"
#include "rackfile/drivelistbox.h"
#include "rackfile/filelistbox.h"
#include "rackfile/filenamerule.h"

namespace {

// Proposed in whichever directory the directory list shows, on load and after each directory
// change.
constexpr const char* kProposedName = "untitled.skw";
constexpr const char* kEveryFile = "*.*";
const QColor kLightGrey(192, 192, 192);

QString joined(const QString& directory, const QString& name) {
    return QString::fromStdString(joinPath(directory.toStdString(), name.toStdString()));
}

// Enter must press no button, so none is a default button, not even the one
// that has the focus.
QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const TwipsRect& rect) {
    QPushButton* b = controls::button(parent, QLatin1String(name), caption, rect);
    b->setAutoDefault(false);
    return b;
}

void paintText(QWidget* list, const QColor& colour) {
    controls::setColour(list, QPalette::Text, colour);
}

}  // namespace

SAVINGFIL::SAVINGFIL(RackMain& main, ProgramState& shared, Services& services)
    : QDialog(&main, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      main_(main),
      shared_(shared),
      services_(services) {
    setObjectName(QStringLiteral("SAVINGFIL"));
    setWindowTitle(QStringLiteral("Open File"));
    setWindowIcon(programIcon());
    setFont(windowFont(false));
    createControls();
    // Sizes the client area, then fixes the window at that size so it cannot be resized.
    placeClientArea(this, {2565, 3060, 4650, 4140});
    setFixedSize(size());
    Form_Load();
}

void SAVINGFIL::createControls() {
    // Created in tab order.
    DirList = new DirListBox(this);
    DirList->setObjectName(QStringLiteral("DirList"));
    DirList->setAccessibleName(QStringLiteral("Directories"));
    placeTwips(DirList, {150, 810, 1515, 2505});
    // The dialog starts in the process's current directory; the file list and drive list below
    // take their path from this list, so it must be set first.
    DirList->setPath(QDir::currentPath());

    FilList = new FileListBox(this);
    FilList->setObjectName(QStringLiteral("FilList"));
    FilList->setAccessibleName(QStringLiteral("Files"));
    placeTwips(FilList, {1710, 810, 1605, 2400});
    FilList->setPath(DirList->path());
    // Only .skw files are listed until a mode is shown; both modes switch the pattern to every
    // file.
    FilList->setPattern(QStringLiteral("*.skw"));

    text1 = controls::textBox(this, QStringLiteral("text1"), {150, 450, 3165, 315}, true);
    text1->setFont(font());
    text1->setText(QLatin1String(kEveryFile));

    DrvList = new DriveListBox(this);
    DrvList->setObjectName(QStringLiteral("DrvList"));
    DrvList->setAccessibleName(QStringLiteral("Drives"));
    placeTwips(DrvList, {150, 3360, 1515, 315});
    DrvList->showDriveOf(DirList->path());

    FileName = controls::label(this, QStringLiteral("FileName"), QStringLiteral("File Name"),
                               {180, 150, 1185, 285});
    FileName->setFont(windowFont(true));
    FileName->setBuddy(text1);

    SaveButton = button(this, "SaveButton", QStringLiteral("Save"), {3570, 420, 915, 345});
    CancelButton = button(this, "CancelButton", QStringLiteral("Cancel"), {3570, 900, 945, 345});
    OKButton = button(this, "OKButton", QStringLiteral("Open"), {3570, 1350, 945, 315});

    connect(DirList, &DirListBox::Change, this, &SAVINGFIL::DirList_Change);
    connect(DrvList, &QComboBox::currentIndexChanged, this, &SAVINGFIL::DrvList_Change);
    connect(FilList, &QListWidget::itemDoubleClicked, this, &SAVINGFIL::FilList_DblClick);
    connect(CancelButton, &QPushButton::clicked, this, &SAVINGFIL::CancelButton_Click);
    connect(SaveButton, &QPushButton::clicked, this, &SAVINGFIL::SaveButton_Click);
    connect(OKButton, &QPushButton::clicked, this, &SAVINGFIL::OKButton_Click);

    DirList->setFocus();
}

void SAVINGFIL::Form_Load() { text1->setText(joined(DirList->path(), kProposedName)); }

void SAVINGFIL::showSaveMode() {
    setWindowTitle(QStringLiteral("Save File"));
    SaveButton->setVisible(true);
    OKButton->setVisible(false);
    // In save mode the file list is greyed and disabled, so the user types a name rather than
    // picks one; showOpenMode restores the palette's text colour and enables it.
    paintText(FilList, kLightGrey);
    FilList->setPattern(QLatin1String(kEveryFile));
    FilList->setEnabled(false);
    show();
    raise();
}

void SAVINGFIL::showOpenMode() {
    const TwipsRect save = twipsOf(SaveButton);
    const TwipsRect ok = twipsOf(OKButton);
    // Open takes the Save button's top-left corner and keeps its own size, so the two buttons
    // share one spot.
    placeTwips(OKButton, {save.left, save.top, ok.width, ok.height});
    SaveButton->setVisible(false);
    OKButton->setVisible(true);
    FilList->setEnabled(true);
    paintText(FilList, QApplication::palette().color(QPalette::Text));
    FilList->setPattern(QLatin1String(kEveryFile));
    setWindowTitle(QStringLiteral("Open File"));
    show();
    raise();
}

void SAVINGFIL::DirList_Change() {
    FilList->setPath(DirList->path());
    text1->setText(joined(DirList->path(), kProposedName));
}

// A drive that cannot be read (gone, or closed to this user) is undone silently.
void SAVINGFIL::DrvList_Change() {
    try {
        DirList->setPath(DrvList->drive());
    } catch (...) {
        // Puts the drive list back on the drive of the directory still shown, so the two lists
        // agree.
        DrvList->showDriveOf(DirList->path());
    }
}

void SAVINGFIL::FilList_DblClick() {
    if (QListWidgetItem* file = FilList->currentItem()) {
        text1->setText(joined(DirList->path(), file->text()));
    }
}

void SAVINGFIL::CancelButton_Click() { unload(); }

bool SAVINGFIL::FileExist() const {
    const std::string path = text1->text().toStdString();
    const std::string name = namePartOf(path);
    // A hidden file is not found, nor is a wildcard looked up.
    if (name.empty() || name.front() == '.' || name.find_first_of("*?") != std::string::npos) {
        return false;
    }
    // Looks in the directory part of the typed path; only an existing ordinary file counts, not a
    // directory of that name.
    return QFileInfo(QString::fromStdString(joinPath(directoryPartOf(path), name))).isFile();
}

bool SAVINGFIL::ValidFileName() const {
    // Only the name part is checked against the global ValidFileName rule; the directory part is
    // not.
    return ::ValidFileName(namePartOf(text1->text().toStdString()));
}

void SAVINGFIL::unload() {
    hide();
    // During a rebuild the dialog is only hidden, so it survives for the unload that
    // OKButton_Click makes after the rebuild.
    if (!rebuilding_) deleteLater();
}

// Left empty so QDialog's default of closing on Escape never runs.
void SAVINGFIL::reject() {}

// The frame's close box works as Cancel.
void SAVINGFIL::closeEvent(QCloseEvent* event) {
    CancelButton_Click();
    // Accepting lets the window close; CancelButton_Click has already hidden it and scheduled its
    // deletion.
    event->accept();
}
