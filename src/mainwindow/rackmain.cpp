#include "mainwindow/rackmain.h"

#include <QIcon>
#include <QMenuBar>

#include "mainwindow/aboutform.h"
#include "mainwindow/contactform.h"
#include "mainwindow/programicon.h"
#include "platform/twips.h"
#include "rackfile/savingfil.h"
#include "report/grform.h"
#include "report/textreportform.h"

RackMain::RackMain(ProgramState& shared, Services& services, QWidget* parent)
    : QMainWindow(parent,
                  // No control box: a title bar without close, minimize or maximize buttons.
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      shared_(shared),
      services_(services),
      rack_(shared, vars_),
      aboutForm_([this] { return new AboutForm(this); }),
      contactForm_([this] { return new ContactForm(this); }),
      grForm_([this] {
          auto* form = new GrForm(this, shared_, vars_, services_);
          form->Form_Load();
          return form;
      }),
      ItemReportForm([this] { return new TextReportForm(this, kItemReportLayout, services_); }),
      MessageReportForm(
          [this] { return new TextReportForm(this, kMessageReportLayout, services_); }),
      savingFil_([this] { return new SAVINGFIL(*this, shared_, services_); }) {
    setObjectName(QStringLiteral("RackMain"));
    setWindowTitle(QStringLiteral("QNL Stackwright"));
    setWindowIcon(programIcon());
    createControls();
    createMenus();
    placeWindow();
    Form_Load();
}

RackMain::~RackMain() = default;

GrForm& RackMain::grForm() { return grForm_.get(); }

void RackMain::placeWindow() {
    // The client area below the menu bar opens at 315, 810 twips and cannot be resized.
    const int menuHeight = menuBar()->sizeHint().height();
    const QSize client = centralWidget()->size();
    setFixedSize(client.width(), client.height() + menuHeight);
    move(twipsToPixels(315), twipsToPixels(810) - menuHeight);
}
