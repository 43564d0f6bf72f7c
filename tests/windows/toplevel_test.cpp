#include "rackmainfixture.h"
#include "support/exposedaswindow.h"
#include "support/valueprinters.h"

namespace {

using TopLevelTest = RackMainTest;

// Each window opens with its client area where it was designed to stand, and
// screen readers meet it as a window named by its caption.
TEST_F(TopLevelTest, WindowsOpenByTheirClientAreasAndAreExposedAsWindows) {
    struct Case {
        const char* form;
        const char* menuItem;  // opens the window; nullptr for the main window
        const char* caption;
        TwipsRect client;
    };
    const Case cases[] = {
        {"RackMain", nullptr, "QNL Stackwright Version 1.02", {315, 810, 7575, 6255}},
        {"AboutForm", "About", "About", {1170, 2220, 4605, 1710}},
        {"ContactForm", "contactQNL", "Contacting QNL", {1260, 1995, 5670, 3075}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QWidget* form = window.get();
        // The main window's client area is the area below its menu bar.
        QWidget* clientArea = window->centralWidget();
        if (c.menuItem != nullptr) {
            action(QLatin1String(c.menuItem))->trigger();
            form = clientArea = child(QLatin1String(c.form));
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        EXPECT_EQ(QRect(clientArea->mapToGlobal(QPoint(0, 0)), clientArea->size()),
                  pixelRect(c.client));
        EXPECT_TRUE(exposedAsWindow(form, QLatin1String(c.caption)));
    }
}

}  // namespace
