#include "mainwindow/rackmain.h"

#include <QLayout>

#include "mainwindow/aboutform.h"
#include "mainwindow/contactform.h"
#include "mainwindow/programicon.h"
#include "platform/toplevel.h"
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
    // The window cannot be resized: it is its menu bar and, below that, a client
    // area that opens at 315, 810.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    const TwipsRect client = twipsOf(centralWidget());
    placeClientArea(this, {315, 810, client.width, client.height}, centralWidget());
}
