#include "mainwindow/rackmain.h"

#include <QLayout>

#include "mainwindow/aboutform.h"
#include "mainwindow/contactform.h"
#include "mainwindow/programicon.h"
#include "platform/toplevel.h"

RackMain::RackMain(ProgramState& shared, Services& services, QWidget* parent)
    : QMainWindow(parent,
                  // No control box: a title bar without close, minimize or maximize buttons.
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      shared_(shared),
      services_(services),
      aboutForm_([this] { return new AboutForm(this); }),
      contactForm_([this] { return new ContactForm(this); }) {
    setObjectName(QStringLiteral("RackMain"));
    setWindowTitle(QStringLiteral("QNL Stackwright"));
    setWindowIcon(programIcon());
    createControls();
    createMenus();
    placeWindow();
    Form_Load();
}

RackMain::~RackMain() = default;

void RackMain::placeWindow() {
    // The window cannot be resized: it is its menu bar and, below that, a client
    // area that opens at 315, 810.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    const TwipsRect client = twipsOf(centralWidget());
    placeClientArea(this, {315, 810, client.width, client.height}, centralWidget());
}
