#pragma once

#include <array>

#include <QDialog>

#include "catalogue/programstate.h"
#include "catalogue/rackmainstate.h"
#include "platform/services.h"

class PictureBox;
class QLabel;
class QPushButton;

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

    void reject() override;

private:
    void createControls();
    void writeHeading();
    void okbutton_Click();

    const ProgramState& shared_;
    const RackMainState& rack_;
    Services& services_;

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
