#pragma once

#include <array>
#include <string>
#include <vector>

#include <QDialog>

#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"
#include "platform/services.h"
#include "platform/twipsrect.h"

class PictureBox;
class QLabel;
class QPushButton;
class TextSurface;

// The graphical report window. The rack commands keep one caption per rack
// position in step with the rack while it is loaded; the report gives the
// pictures. OK and Escape hide it; its frame's close button unloads it.
class GrForm : public QDialog {
    Q_OBJECT
public:
    GrForm(QWidget* owner, const ProgramState& shared, const RackMainState& rack,
           Services& services);

    // The load handler: the rack-size heading, the font checks with their
    // warnings, and the captions of the items already in the rack.
    void Form_Load();

    QLabel* itemdesc(int position) const { return itemdesc_[position]; }
    PictureBox* grpic(int position) const { return grpic_[position]; }

    // What the graphical report draws with.
    void cls();
    void printHeader(const std::vector<std::string>& lines);
    QStringList printedLines() const;
    // The heading names the rack the report draws.
    void writeHeading();
    TwipsRect rackImagePlace() const;
    void showRack(const PictureBox& drawing, int width, int height);
    void placeItem(int position, const PictureBox& rackBox, const TwipsRect& picture,
                   const TwipsRect& caption);

    void reject() override;

private:
    void createControls();
    void okbutton_Click();
    void printmebutton_Click();
    void paintHeadings(bool printing);

    const ProgramState& shared_;
    const RackMainState& rack_;
    Services& services_;

    TextSurface* surface_ = nullptr;
    QPushButton* printmebutton = nullptr;
    QPushButton* okbutton = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    PictureBox* grRackPic = nullptr;
    std::array<PictureBox*, 20> grpic_{};
    std::array<QLabel*, 20> itemdesc_{};
};
