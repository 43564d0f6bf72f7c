#include "mainwindow/aboutform.h"

#include <QPushButton>

#include "mainwindow/controlfactory.h"
#include "mainwindow/programicon.h"
#include "platform/legacyfonts.h"
#include "platform/picturebox.h"
#include "platform/toplevel.h"

AboutForm::AboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(programIcon());
    setFont(windowFont(true));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    controls::label(this, QStringLiteral("Label1"), QStringLiteral("QNL Stackwright"),
                    {120, 120, 1815, 255});
    controls::label(this, QStringLiteral("Label2"),
                    QStringLiteral("Copyright (C) QNL Corporation 1997"), {120, 360, 4335, 255});
    PictureBox* Picture1 =
        controls::pictureBox(this, QStringLiteral("Picture1"), {240, 960, 495, 555}, false);
    Picture1->setPicture(programIcon().pixmap(32, 32));
    Picture1->setBackground(QColor(192, 192, 192));
    Picture1->setAccessibleName(QStringLiteral("Program icon"));

    auto* Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    placeTwips(Command1, {1680, 960, 1095, 615});
    connect(Command1, &QPushButton::clicked, this, &AboutForm::Command1_Click);

    setFixedSize(twipsToPixels(4605), twipsToPixels(1710));
    placeClientArea(this, {1170, 2220, 4605, 1710});
}

// Without a control box OK is the only way out: neither Escape nor a close
// request from the window system hides the window.
void AboutForm::reject() {}

void AboutForm::Command1_Click() { hide(); }
