#include "mainwindow/contactform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/controlfactory.h"
#include "mainwindow/programicon.h"
#include "platform/legacyfonts.h"
#include "platform/picturebox.h"
#include "platform/toplevel.h"

ContactForm::ContactForm(QWidget* owner) : QDialog(owner, Qt::Window) {
    setObjectName(QStringLiteral("ContactForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Contacting QNL"));
    setWindowIcon(programIcon());
    setFont(windowFont(false));

    struct Line {
        const char* name;
        const char* text;
        TwipsRect rect;
    };
    // Every number and address here is fictitious.
    static const Line lines[8] = {
        {"Label1", "QNL Corporation", {360, 180, 2715, 315}},
        {"Label2", "US: 1-800-555-0142", {360, 480, 2715, 255}},
        {"Label3", "UK: +44 20 7946 0958", {360, 720, 2835, 255}},
        {"Label4", "Germany: +49 69 555 0137", {360, 960, 3375, 255}},
        {"Label5", "Australia: +61 2 5550 1234", {360, 1200, 3195, 255}},
        {"Label6", "Web: www.qnl.example.com", {360, 1440, 3255, 255}},
        {"Label7", "E-mail: racks@qnl.example.com", {360, 1680, 2895, 255}},
        {"Label8", "FTP: ftp.qnl.example.com", {360, 1920, 2895, 255}},
    };
    for (const Line& line : lines) {
        controls::label(this, QLatin1String(line.name), QLatin1String(line.text), line.rect);
    }
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(windowFont(true));

    PictureBox* logopic =
        controls::pictureBox(this, QStringLiteral("logopic"), {3480, 240, 2085, 945}, false,
                             QStringLiteral("logosmall.png"));
    logopic->setAccessibleName(QStringLiteral("QNL logo"));

    auto* Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(windowFont(true));
    Command1->setDefault(true);
    placeTwips(Command1, {2400, 2400, 855, 495});
    connect(Command1, &QPushButton::clicked, this, &ContactForm::Command1_Click);

    placeClientArea(this, {1260, 1995, 5670, 3075});
}

// OK and the frame's close button are the ways out; Escape is none.
void ContactForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ContactForm::Command1_Click() { hide(); }
