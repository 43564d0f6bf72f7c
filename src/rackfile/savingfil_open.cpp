// The dialog's Open button: the file's checks in their order, then the
// rebuild of its rack through the main window's own commands.
#include <stdexcept>

#include <QLineEdit>

#include "catalogue/producttexts.h"
#include "mainwindow/rackmain.h"
#include "platform/optionbutton.h"
#include "rackfile/rackfileio.h"
#include "rackfile/rackfilemessages.h"
#include "rackfile/rackfilereader.h"
#include "rackfile/savingfil.h"

namespace {

// No kind has more models, so a model not shown after this many steps is none of its kind's.
constexpr int kMostModels = 12;

QString versionQuestion(const RackFileContents& file) {
    return QStringLiteral("The file you are trying to open was created with ") +
           QString::fromStdString(fileVersion(file)) +
           QStringLiteral(" of QNL Stackwright; Your running ") + QLatin1String(AppVersion) +
           QStringLiteral(
               ";  The file might not open properly. Do you wnat to continue openning the file");
}

}  // namespace

void SAVINGFIL::OKButton_Click() {
    if (main_.vars().PlacingBusy) return;
    try {
        // A rack built in the main window since Open cleared it would get
        // mixed with the file's items; it is cleared again, with its question.
        if (main_.vars().RackChosen) {
            main_.RackClear_Click();
            if (shared_.ClearAnswer != "YES") return;
        }
        if (!FileExist()) {
            tellUser(services_.messageBoxes,
                     QStringLiteral("The file you're trying to open does not exist; Try again"),
                     MsgIcon::Critical);
            unload();
            return;
        }
        const QString path = text1->text();
        shared_.RackFileName = path.toStdString();
        const RackFileContents file =
            readRackFile(readRackFileBytes(path), main_.vars().AvailItems);
        if (!file.headerRead) throw std::runtime_error("the first line cannot be read");
        if (!isProductLine(file)) {
            shared_.RackFileName.clear();
            tellUser(services_.messageBoxes,
                     QStringLiteral("The file you are trying to open has an invalid format"),
                     MsgIcon::Critical);
            return;
        }
        if (!isCurrentVersion(file) &&
            !userSaysYes(services_.messageBoxes, versionQuestion(file), MsgIcon::Information)) {
            shared_.RackFileName.clear();
            return;
        }
        // Nothing of a file is replayed unless the whole of it is sound.
        if (!file.bodyValid) throw std::runtime_error("the rack file is malformed");

        shared_.ItemListCount = file.count;
        shared_.RackType = file.rackType;
        for (std::size_t i = 0; i < file.items.size(); ++i) shared_.ItemList.at(i) = file.items[i];
        main_.setSSPanel1Caption(path);
        hide();
        rebuilding_ = true;
        RebuildRack();
        rebuilding_ = false;
        unload();
    } catch (...) {
        rebuilding_ = false;
        shared_.RackFileName.clear();
        tellUser(services_.messageBoxes,
                 QStringLiteral(" Can NOT open file or saved file has wrong format"),
                 MsgIcon::Critical);
    }
}

void SAVINGFIL::RebuildRack() {
    const int n = shared_.ItemListCount;
    shared_.ItemListCount = 0;
    if (shared_.RackType == 24) {
        main_.Rack24_Click();
        main_.rackOption(24).setValue(true);
    } else if (shared_.RackType == 44) {
        main_.Rack44_Click();
        main_.rackOption(44).setValue(true);
    }
    main_.instant_Click();
    for (int i = 0; i < n; ++i) {
        // A copy: the add below may write this very entry of the list.
        const PosRec item = shared_.ItemList.at(static_cast<std::size_t>(i));
        main_.ItemPool_Click(item.Kind);
        const QString model = QString::number(item.Sub + 1);
        for (int step = 0; main_.itemNoText() != model; ++step) {
            if (step == kMostModels) throw std::runtime_error("no such model of the kind");
            main_.MoreScrollRight_Click();
        }
        main_.ItemPool_DblClick(item.Kind);
    }
    main_.instant_Click();
}
