// Every control of the main window at its place in twips.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "mainwindow/controlfactory.h"
#include "mainwindow/rackmain.h"
#include "platform/button3d.h"
#include "platform/frame3d.h"
#include "platform/legacyfonts.h"
#include "platform/optionbutton.h"
#include "platform/panel3d.h"
#include "platform/picturebox.h"
#include "platform/shape.h"

namespace {

constexpr int kClientWidth = 7575;
constexpr int kClientHeight = 6255;

QString indexed(const char* name, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

// A label that names a text box: screen readers announce the box by it.
QLabel* caption(QWidget* parent, const char* name, const QString& text, const TwipsRect& rect,
                QWidget* buddy, bool regular) {
    QLabel* l = controls::label(parent, QLatin1String(name), text, rect,
                                Qt::AlignRight | Qt::AlignTop);
    if (regular) l->setFont(windowFont(false));
    l->setBuddy(buddy);
    return l;
}

Shape* outlineShape(QWidget* parent, const char* name, const QColor& colour,
                    const TwipsRect& rect) {
    auto* s = new Shape(colour, 2, parent);
    s->setObjectName(QLatin1String(name));
    placeTwips(s, rect);
    return s;
}

}  // namespace

void RackMain::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(windowFont(true));
    client->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    setCentralWidget(client);

    createPalette(client);
    createAttributeFrame(client);
    createTotalsAndIdFrames(client);
    createRackSizeAndEnd(client);
    createRackColumn(client);
    createHiddenBoxes(client);
}

void RackMain::createPalette(QWidget* client) {
    outlineShape(client, "Shape1", Qt::black, {60, 150, 1275, 4695});
    controls::blackHeading(client, QStringLiteral("Label2"), QStringLiteral("Items"),
                           {210, 60, 945, 255});

    struct Element {
        int top;
        int height;
        const char* picture;
        const char* accessibleName;
    };
    static const Element elements[8] = {
        {450, 735, "cpu2.png", "Servers"},
        {1230, 645, "trov2.png", "Storage drawers"},
        {1920, 465, "ups5u.png", "Uninterruptible power supplies"},
        {2460, 735, "monitor.png", "Monitor alcove"},
        {3270, 120, "keyboard.png", "Keyboard tray kit"},
        {3450, 135, "switchbox.png", "Port switch boxes"},
        {3630, 285, "tapedrawer.png", "Tape storage drawer"},
        {3960, 735, "filler.png", "Filler plates"},
    };
    for (int i = 0; i < 8; ++i) {
        const Element& e = elements[i];
        PictureBox* box = controls::pictureBox(client, indexed("Itempool", i),
                                               {150, e.top, 1035, e.height}, true,
                                               QLatin1String(e.picture));
        box->setAccessibleName(QLatin1String(e.accessibleName));
        box->setCursor(Qt::PointingHandCursor);
        connect(box, &PictureBox::clicked, this, [this, i] { ItemPool_Click(std::int16_t(i)); });
        connect(box, &PictureBox::doubleClicked, this,
                [this, i] { ItemPool_DblClick(std::int16_t(i)); });
        Itempool[i] = box;
    }
}

void RackMain::createAttributeFrame(QWidget* client) {
    QGroupBox* Frame1 = controls::frame(client, QStringLiteral("Frame1"),
                                        QStringLiteral("Available Item's Attributes"),
                                        {1410, 30, 4575, 3465});

    ItemText = controls::textBox(Frame1, QStringLiteral("ItemText"), {960, 180, 3375, 285}, false);
    caption(Frame1, "Label10", QStringLiteral("Item:"), {240, 210, 615, 255}, ItemText, true);
    PNText = controls::textBox(Frame1, QStringLiteral("PNText"), {960, 450, 1185, 285}, false);
    caption(Frame1, "Label13", QStringLiteral("P/N:"), {360, 510, 495, 255}, PNText, true);
    WidthText = controls::textBox(Frame1, QStringLiteral("WidthText"), {960, 720, 1185, 285}, false);
    caption(Frame1, "Label5", QStringLiteral("Width:"), {120, 780, 735, 255}, WidthText, true);
    HeightText =
        controls::textBox(Frame1, QStringLiteral("HeightText"), {960, 990, 1185, 285}, false);
    caption(Frame1, "Label6", QStringLiteral("Height:"), {120, 1020, 735, 255}, HeightText, true);
    WeightText =
        controls::textBox(Frame1, QStringLiteral("WeightText"), {960, 1260, 1185, 285}, false);
    caption(Frame1, "Label7", QStringLiteral("Weight:"), {150, 1290, 735, 255}, WeightText, true);
    AmpsText = controls::textBox(Frame1, QStringLiteral("AmpsText"), {960, 1530, 1185, 285}, false);
    caption(Frame1, "Label3", QStringLiteral("Current:"), {150, 1560, 735, 255}, AmpsText, true);
    BtusText = controls::textBox(Frame1, QStringLiteral("BtusText"), {960, 1800, 1185, 285}, false);
    caption(Frame1, "Label4", QStringLiteral("Heat:"), {240, 1800, 615, 255}, BtusText, true);

    DescText = new QPlainTextEdit(Frame1);
    DescText->setObjectName(QStringLiteral("DescText"));
    DescText->setReadOnly(true);
    DescText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    DescText->setFont(windowFont(false));
    DescText->setAccessibleName(QStringLiteral("Description"));
    QPalette white = DescText->palette();
    white.setColor(QPalette::Base, Qt::white);
    DescText->setPalette(white);
    placeTwips(DescText, {120, 2130, 4335, 1275});

    QLabel* Label16 = controls::label(Frame1, QStringLiteral("Label16"), QStringLiteral("Calbrant"),
                                      {2220, 480, 2085, 315}, Qt::AlignHCenter | Qt::AlignTop);
    Label16->setFont(legacyFont(QStringLiteral("Arial"), 12, false, true));
    Label16->setStyleSheet(QStringLiteral("color: #ff00ff"));
    QLabel* Label20 =
        controls::label(Frame1, QStringLiteral("Label20"),
                        QStringLiteral("Rack Configuration Items"), {2250, 750, 2205, 285});
    Label20->setFont(legacyFont(QStringLiteral("Arial"), 9.75));
    Label20->setStyleSheet(QStringLiteral("color: #800080"));

    QGroupBox* Frame3 = controls::frame(Frame1, QStringLiteral("Frame3"),
                                        QStringLiteral("More Items"), {2280, 1050, 2115, 1005});
    MoreScrollLeft = new Button3D(QString(), Frame3);
    MoreScrollLeft->setObjectName(QStringLiteral("MoreScrollLeft"));
    MoreScrollLeft->setIcon(QPixmap(QStringLiteral(":/pictures/arrowleft.png")));
    MoreScrollLeft->setAccessibleName(QStringLiteral("Previous model"));
    placeTwips(MoreScrollLeft, {150, 240, 525, 345});
    connect(MoreScrollLeft, &QPushButton::clicked, this, &RackMain::MoreScrollLeft_Click);

    MoreScrollRight = new Button3D(QString(), Frame3);
    MoreScrollRight->setObjectName(QStringLiteral("MoreScrollRight"));
    MoreScrollRight->setIcon(QPixmap(QStringLiteral(":/pictures/arrowright.png")));
    MoreScrollRight->setAccessibleName(QStringLiteral("Next model"));
    placeTwips(MoreScrollRight, {780, 240, 585, 345});
    connect(MoreScrollRight, &QPushButton::clicked, this, &RackMain::MoreScrollRight_Click);

    SubItemPic =
        controls::pictureBox(Frame3, QStringLiteral("SubItemPic"), {1470, 210, 495, 465}, false);
    SubItemPic->setAccessibleName(QStringLiteral("Sub-items light"));

    ItemNoText =
        controls::textBox(Frame3, QStringLiteral("ItemNoText"), {780, 660, 375, 285}, false);
    caption(Frame3, "Label15", QStringLiteral("Item:"), {210, 750, 495, 195}, ItemNoText, false)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    controls::label(Frame3, QStringLiteral("Label1"), QStringLiteral("Sub-items"),
                    {1230, 750, 855, 225});
}

void RackMain::createTotalsAndIdFrames(QWidget* client) {
    // The ID frame and the logo box cover all of this but a thin strip.
    auto* Shape2 = new Shape(Qt::white, 0, client);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFill(Qt::white);
    placeTwips(Shape2, {4080, 4800, 615, 495});

    QGroupBox* Frame2 = controls::frame(client, QStringLiteral("Frame2"),
                                        QStringLiteral("Rack Totals"), {1410, 3510, 2115, 1335});
    AmpsTextTot =
        controls::textBox(Frame2, QStringLiteral("AmpsTextTot"), {720, 210, 1215, 285}, false);
    caption(Frame2, "Label12", QStringLiteral("Current:"), {60, 240, 615, 255}, AmpsTextTot, true);
    BtusTextTot =
        controls::textBox(Frame2, QStringLiteral("BtusTextTot"), {720, 480, 1215, 285}, false);
    caption(Frame2, "Label11", QStringLiteral("Heat:"), {180, 510, 495, 255}, BtusTextTot, true);
    HeightTextTot =
        controls::textBox(Frame2, QStringLiteral("HeightTextTot"), {720, 750, 1215, 285}, false);
    caption(Frame2, "Label9", QStringLiteral("Height:"), {60, 780, 615, 255}, HeightTextTot,
            true);
    WeightTextTot =
        controls::textBox(Frame2, QStringLiteral("WeightTextTot"), {720, 1020, 1215, 285}, false);
    caption(Frame2, "Label8", QStringLiteral("Weight:"), {60, 1020, 615, 255}, WeightTextTot,
            true);

    QGroupBox* Frame4 = controls::frame(client, QStringLiteral("Frame4"),
                                        QStringLiteral("ID information"), {3630, 3510, 2355, 1335});
    static const int tops[4] = {210, 480, 750, 1020};
    for (int i = 0; i < 4; ++i) {
        idinfo[i] = controls::textBox(Frame4, indexed("idinfo", i), {120, tops[i], 2175, 285}, true);
        idinfo[i]->setAccessibleName(QStringLiteral("ID information line %1").arg(i + 1));
    }

    logopic = controls::pictureBox(client, QStringLiteral("logopic"), {1530, 4950, 4275, 975}, true,
                                   QStringLiteral("logo.png"));
    logopic->setBackground(Qt::white);
    logopic->setAccessibleName(QStringLiteral("QNL logo"));
}

void RackMain::createRackSizeAndEnd(QWidget* client) {
    SSFrame1 = new Frame3D(QStringLiteral("Rack "), client);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    placeTwips(SSFrame1, {30, 4860, 1305, 735});

    auto option = [this](const char* name, const TwipsRect& rect, const char* accessibleName) {
        auto* button = new OptionButton(SSFrame1);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(QLatin1String(accessibleName));
        placeTwips(button, rect);
        return button;
    };
    NoRack = option("NoRack", {120, 210, 315, 255}, "No rack");
    Rack24 = option("Rack24", {510, 210, 255, 255}, "24U rack");
    Rack44 = option("Rack44", {930, 210, 255, 255}, "44U rack");
    NoRack->setChecked(true);
    connect(NoRack, &OptionButton::Click, this, &RackMain::NoRack_Click);
    connect(Rack24, &OptionButton::Click, this, &RackMain::Rack24_Click);
    connect(Rack44, &OptionButton::Click, this, &RackMain::Rack44_Click);
    controls::label(SSFrame1, QStringLiteral("Label17"), QStringLiteral("No"), {90, 480, 315, 195});
    controls::label(SSFrame1, QStringLiteral("Label19"), QStringLiteral("24U"),
                    {450, 480, 435, 195});
    controls::label(SSFrame1, QStringLiteral("Label18"), QStringLiteral("44U"),
                    {900, 480, 435, 195});

    Command1 = new QPushButton(QStringLiteral("END"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeTwips(Command1, {30, 5640, 1305, 285});
    connect(Command1, &QPushButton::clicked, this, &RackMain::Command1_Click);
}

void RackMain::createRackColumn(QWidget* client) {
    outlineShape(client, "Shape3", palette().color(QPalette::WindowText), {6060, 150, 1455, 4725});
    controls::blackHeading(client, QStringLiteral("Label14"), QStringLiteral("Your Rack"),
                           {6150, 60, 1215, 255});
    RackPic = controls::pictureBox(client, QStringLiteral("RackPic"), {6150, 390, 1245, 4365}, true,
                                   QStringLiteral("rack24.png"));
    RackPic->setAccessibleName(QStringLiteral("Your rack"));
    RackPic->hide();

    QGroupBox* Frame5 = controls::frame(client, QStringLiteral("Frame5"), QStringLiteral("Edit"),
                                        {6030, 4860, 1485, 1065});
    auto editButton = [Frame5](const char* name, const QString& text, const TwipsRect& rect) {
        auto* button = new Button3D(text, Frame5);
        button->setObjectName(QLatin1String(name));
        placeTwips(button, rect);
        return button;
    };
    MoveUpButton = editButton("MoveUpButton", QStringLiteral("Move Up"), {60, 210, 1335, 255});
    DeleteButton = editButton("DeleteButton", QStringLiteral("Delete"), {60, 480, 1335, 255});
    MoveDnButton = editButton("MoveDnButton", QStringLiteral("Move Down"), {60, 780, 1335, 255});
    connect(MoveUpButton, &QPushButton::clicked, this, &RackMain::MoveUpButton_Click);
    connect(DeleteButton, &QPushButton::clicked, this, &RackMain::DeleteButton_Click);
    connect(MoveDnButton, &QPushButton::clicked, this, &RackMain::MoveDnButton_Click);

    SSPanel1 = new Panel3D(client);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setAccessibleName(QStringLiteral("Status"));
    placeTwips(SSPanel1, {0, 5970, 7575, 285});
}

void RackMain::createHiddenBoxes(QWidget* client) {
    for (int i = 0; i < 20; ++i) {
        // Laid out of sight; placing gives each box its picture, size and place.
        RackItemPics[i] = controls::pictureBox(
            client, indexed("RackItemPics", i), {1320 + 30 * i, 6390 + (i % 4) * 30, 405, 345},
            true);
        RackItemPics[i]->hide();
        connect(RackItemPics[i], &PictureBox::clicked, this,
                [this, i] { RackItemPics_Click(std::int16_t(i)); });
    }

    struct Store {
        PictureBox** box;
        const char* name;
        TwipsRect rect;
        bool border;
        const char* picture;
    };
    const Store stores[] = {
        {&cpu2, "cpu2", {5580, 6480, 825, 735}, true, "cpu2.png"},
        {&cpu1, "cpu1", {5700, 6450, 795, 765}, true, "cpu1.png"},
        {&cpu3, "cpu3", {6600, 6900, 705, 435}, true, "cpu3.png"},
        {&trov2, "trov2", {5250, 6450, 735, 465}, true, "trov2.png"},
        {&trov1, "trov1", {6750, 6450, 795, 465}, true, "trov1.png"},
        {&dalvo, "dalvo", {6780, 6420, 705, 465}, true, "dalvo.png"},
        {&ups5u, "ups5u", {5130, 6420, 1035, 465}, true, "ups5u.png"},
        {&ups3u, "ups3u", {5340, 6480, 1065, 315}, true, "ups3u.png"},
        {&Pic24URack, "Pic24URack", {3750, 6420, 1215, 2505}, false, "rack24.png"},
        {&Pic44URack, "Pic44URack", {2520, 6420, 1185, 4215}, false, "rack44.png"},
        {&BulbOffPic, "BulbOffPic", {1830, 6450, 495, 555}, false, "bulboff.png"},
        {&BulbOnPic, "BulbOnPic", {1710, 6420, 495, 615}, false, "bulbon.png"},
        {&temppic, "temppic", {1320, 6390, 405, 345}, true, ""},
        {&movepic, "movepic", {2070, 6390, 435, 315}, true, ""},
    };
    for (const Store& s : stores) {
        *s.box = controls::pictureBox(client, QLatin1String(s.name), s.rect, s.border,
                                      QLatin1String(s.picture));
        (*s.box)->hide();
    }
}
