// The menu bar, built in one place.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/rackmain.h"

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

template <typename Handler>
QAction* addItem(QMenu* menu, const char* name, const QString& caption, RackMain* window,
                 Handler handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, window, handler);
    return action;
}

void addSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

// Each option handler writes the check mark from its option, over Qt's own
// toggle, so a handler called from code keeps mark and option together.
QAction* addOption(QMenu* menu, const char* name, const QString& caption, RackMain* window,
                   void (RackMain::*handler)()) {
    QAction* action = addItem(menu, name, caption, window, handler);
    action->setCheckable(true);
    return action;
}

}  // namespace

void RackMain::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    QMenu* File = addMenu(bar, "File", QStringLiteral("&File"));
    addItem(File, "Open", QStringLiteral("&Open"), this, &RackMain::Open_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addSeparator(File, "ignore1");
    addItem(File, "Save", QStringLiteral("&Save"), this, &RackMain::Save_Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addItem(File, "SaveAs", QStringLiteral("Save &As"), this, &RackMain::SaveAs_Click);
    addSeparator(File, "ignore2");
    addItem(File, "Exit", QStringLiteral("E&xit"), this, &RackMain::Exit_Click);

    QMenu* Rack = addMenu(bar, "Rack", QStringLiteral("&Rack"));
    addItem(Rack, "RackClear", QStringLiteral("&Clear Rack"), this, &RackMain::RackClear_Click);
    addItem(Rack, "ReportRack", QStringLiteral("&Report Rack"), this, &RackMain::ReportRack_Click);

    QMenu* options = addMenu(bar, "options", QStringLiteral("&Options"));
    autoplace = addOption(options, "autoplace", QStringLiteral("&Autoplace"), this,
                          &RackMain::autoplace_Click);
    instant = addOption(options, "instant", QStringLiteral("&Instant Move"), this,
                        &RackMain::instant_Click);
    metric = addOption(options, "metric", QStringLiteral("&Metric Units"), this,
                       &RackMain::metric_Click);
    curr120 = addOption(options, "curr120", QStringLiteral("&Current at 120V"), this,
                        &RackMain::curr120_Click);
    AMP = addOption(options, "AMP", QStringLiteral("&UPS Warning Active"), this,
                    &RackMain::AMP_Click);

    QMenu* Help = addMenu(bar, "Help", QStringLiteral("&Help"));
    addItem(Help, "Basics", QStringLiteral("&Basics"), this, &RackMain::Basics_Click);
    addItem(Help, "whatU", QStringLiteral("&What's a U?"), this, &RackMain::whatU_Click);
    addItem(Help, "whatid", QStringLiteral("What's &ID Information?"), this,
            &RackMain::whatid_Click);
    addItem(Help, "contactQNL", QStringLiteral("&Contacting QNL"), this,
            &RackMain::contactQNL_Click);
    addItem(Help, "About", QStringLiteral("&About"), this, &RackMain::About_Click);
}
