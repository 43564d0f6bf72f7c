#pragma once

#include "catalogue/programstate.h"
#include "mainwindow/rackmain.h"
#include "platform/printerservice.h"
#include "platform/services.h"
#include "platform/yieldservice.h"
#include "support/fixedclock.h"
#include "support/scriptedmessageboxes.h"

// A main window that prints and looks up fonts for real, through whatever
// print system and font set-up the test process has, with scripted boxes.
struct RealPrintersMainWindow {
    ScriptedMessageBoxes boxes;
    QtPrinterService printers;
    YieldService yielder;
    FixedClock clock{{2026, 12, 12, 10, 0, 0}};
    Services services{boxes, printers, yielder, clock};
    ProgramState shared;
    RackMain window{shared, services};
};
