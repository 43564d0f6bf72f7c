#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"
#include "platform/lazyform.h"
#include "platform/services.h"
#include "rackbuild/rackmodel.h"

class AboutForm;
class Button3D;
class ContactForm;
class Frame3D;
class GrForm;
class TextReportForm;
class OptionButton;
class Panel3D;
class PictureBox;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SAVINGFIL;

// The main window. Handlers keep the names of the controls and events they
// serve, so any behaviour can be found from its name; each is glue that reads
// the controls, applies the rules of the core and writes the controls back.
// The class is spread over files by job: layout, menus, start-up, the item
// display, totals and options, help and the way out here; choosing, filling,
// editing and clearing the rack in rackbuild/; Report Rack in report/; Open,
// Save and Save As in rackfile/.
class RackMain : public QMainWindow {
    Q_OBJECT
public:
    RackMain(ProgramState& shared, Services& services, QWidget* parent = nullptr);
    ~RackMain() override;

    // Called from outside the window too, exactly as a user's click.
    void instant_Click();
    void ItemPool_Click(std::int16_t Index);
    void MoreScrollRight_Click();
    void ItemPool_DblClick(std::int16_t Index);
    void Rack24_Click();
    void Rack44_Click();
    void RackClear_Click();

    // What the open/save dialog reads and writes of the window while it
    // rebuilds an opened rack.
    QString itemNoText() const;
    void setSSPanel1Caption(const QString& caption);
    OptionButton& rackOption(std::int16_t sizeU) const;

    const RackMainState& vars() const { return vars_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout and menus.
    void createControls();
    void createPalette(QWidget* client);
    void createAttributeFrame(QWidget* client);
    void createTotalsAndIdFrames(QWidget* client);
    void createRackSizeAndEnd(QWidget* client);
    void createRackColumn(QWidget* client);
    void createHiddenBoxes(QWidget* client);
    void createMenus();
    void placeWindow();

    // Start-up.
    void Form_Load();

    // Item display and model browser.
    void MoreScrollLeft_Click();
    void showModel(int m);
    void ShowItem();
    const PictureBox& pictureStore(const std::string& name) const;

    // Rack choice, Clear Rack and the redraw of the stack.
    void chooseRack(std::int16_t sizeU);
    void NoRack_Click();
    void RedrawRack();

    // Adding an item and placing it.
    void refuseAdd(AddRefusal refusal, const ItemRec& entry);
    void AddItemToRack(std::int16_t k);
    void fly(const PictureBox& palettePicture, int boxHeight);

    // Selecting, moving and deleting items.
    void RackItemPics_Click(std::int16_t Index);
    void MoveUpButton_Click();
    void MoveDnButton_Click();
    void DeleteButton_Click();
    bool selectionNamesAnItem() const;
    void moveSelectedTo(int neighbour);
    void showSelection();
    void nameRackBoxes();

    // The graphical report window, loaded by its first use.
    GrForm& grForm();

    // Report Rack: the rule checks and the three reports.
    void ReportRack_Click();
    void ItemReport();
    void MessageReport();
    void showTextReport(LazyForm<TextReportForm>& window, const char* failure,
                        const std::function<std::vector<std::string>()>& lines);
    void GraphReport();
    std::array<std::string, 4> idInfoTexts() const;

    // Rack files: the File menu's Open, Save and Save As.
    void Open_Click();
    void Save_Click();
    void SaveAs_Click();

    // Totals and options.
    void ShowTotals();
    void autoplace_Click();
    void metric_Click();
    void curr120_Click();
    void AMP_Click();

    // Help, About and contact.
    void Basics_Click();
    void whatU_Click();
    void whatid_Click();
    void contactQNL_Click();
    void About_Click();

    // The way out.
    void Exit_Click();
    void Command1_Click();
    bool Form_QueryUnload();

    ProgramState& shared_;
    Services& services_;
    RackMainState vars_;
    RackModel rack_;

    // Palette and attribute frame.
    std::array<PictureBox*, 8> Itempool{};
    QLineEdit* ItemText = nullptr;
    QLineEdit* PNText = nullptr;
    QLineEdit* WidthText = nullptr;
    QLineEdit* HeightText = nullptr;
    QLineEdit* WeightText = nullptr;
    QLineEdit* AmpsText = nullptr;
    QLineEdit* BtusText = nullptr;
    QPlainTextEdit* DescText = nullptr;
    Button3D* MoreScrollLeft = nullptr;
    Button3D* MoreScrollRight = nullptr;
    PictureBox* SubItemPic = nullptr;
    QLineEdit* ItemNoText = nullptr;

    // Totals, ID information, logo.
    QLineEdit* AmpsTextTot = nullptr;
    QLineEdit* BtusTextTot = nullptr;
    QLineEdit* HeightTextTot = nullptr;
    QLineEdit* WeightTextTot = nullptr;
    std::array<QLineEdit*, 4> idinfo{};
    PictureBox* logopic = nullptr;

    // Rack size, END, rack column, status panel.
    Frame3D* SSFrame1 = nullptr;
    OptionButton* NoRack = nullptr;
    OptionButton* Rack24 = nullptr;
    OptionButton* Rack44 = nullptr;
    QPushButton* Command1 = nullptr;
    PictureBox* RackPic = nullptr;
    Button3D* MoveUpButton = nullptr;
    Button3D* DeleteButton = nullptr;
    Button3D* MoveDnButton = nullptr;
    Panel3D* SSPanel1 = nullptr;

    // Out of sight: the rack item boxes and the picture stores.
    std::array<PictureBox*, 20> RackItemPics{};
    PictureBox* cpu1 = nullptr;
    PictureBox* cpu2 = nullptr;
    PictureBox* cpu3 = nullptr;
    PictureBox* trov1 = nullptr;
    PictureBox* trov2 = nullptr;
    PictureBox* dalvo = nullptr;
    PictureBox* ups5u = nullptr;
    PictureBox* ups3u = nullptr;
    PictureBox* Pic24URack = nullptr;
    PictureBox* Pic44URack = nullptr;
    PictureBox* BulbOffPic = nullptr;
    PictureBox* BulbOnPic = nullptr;
    PictureBox* temppic = nullptr;
    PictureBox* movepic = nullptr;

    // Menu items with check marks.
    QAction* autoplace = nullptr;
    QAction* instant = nullptr;
    QAction* metric = nullptr;
    QAction* curr120 = nullptr;
    QAction* AMP = nullptr;

    LazyForm<AboutForm> aboutForm_;
    LazyForm<ContactForm> contactForm_;
    LazyForm<GrForm> grForm_;
    LazyForm<TextReportForm> ItemReportForm;
    LazyForm<TextReportForm> MessageReportForm;
    LazyForm<SAVINGFIL> savingFil_;
};
