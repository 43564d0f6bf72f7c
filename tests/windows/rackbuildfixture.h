#pragma once

#include <functional>
#include <vector>

#include <QLabel>
#include <QTest>

#include "platform/optionbutton.h"
#include "rackmainfixture.h"
#include "report/grform.h"

// A started main window for building racks: the screen offers the report's
// fonts (so adding the first item shows no font warning), and short ways to
// choose a rack, show a model and add it as a user would.
class RackBuildTest : public RackMainTest {
protected:
    void SetUp() override {
        printers.setScreenFontNames({QStringLiteral("Arial"), QStringLiteral("Bookman Old Style"),
                                     QStringLiteral("Britannic Bold")});
        RackMainTest::SetUp();
    }

    OptionButton* option(const char* name) const {
        return child<OptionButton>(QLatin1String(name));
    }
    void chooseRack(int sizeU) {
        QTest::mouseClick(option(sizeU == 44 ? "Rack44" : "Rack24"), Qt::LeftButton);
    }
    // Clear Rack, answering Yes when it asks about unsaved work.
    void clearRack() {
        if (shared.UnsavedChanges) boxes.queueAnswer(MsgAnswer::Yes);
        window->RackClear_Click();
    }
    void instantMove(bool on) {
        if (window->vars().InstantMove != on) action(QStringLiteral("instant"))->trigger();
    }

    // Clicks the kind's palette picture, then the forward arrow until the
    // model shows: the way a user (and the rack loader) picks a model.
    void showModel(int kind, int model) {
        clickPalette(kind);
        const std::string wanted = std::to_string(model + 1);
        for (int step = 0; step < 13 && text("ItemNoText") != wanted; ++step) {
            clickButton(QStringLiteral("MoreScrollRight"));
        }
        ASSERT_EQ(text("ItemNoText"), wanted);
    }
    void add(int kind, int model = 0) {
        showModel(kind, model);
        QTest::mouseDClick(palette(kind), Qt::LeftButton);
    }
    void addAll(const std::vector<PosRec>& items) {
        for (const PosRec& item : items) add(item.Kind, item.Sub);
    }

    PictureBox* box(int position) const {
        return child<PictureBox>(QStringLiteral("RackItemPics_%1").arg(position));
    }
    GrForm* report() const { return window->findChild<GrForm*>(QStringLiteral("grForm")); }
    QLabel* caption(int position) const { return report()->itemdesc(position); }
    void clickBox(int position) { QTest::mouseClick(box(position), Qt::LeftButton); }
    // The frame's close button; the window goes once the event loop deletes it.
    static void closeFromFrame(QWidget* form) {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs the action at the given yield of the next placing's flight
    // (counting from 1), and counts every yield.
    void atYield(int which, std::function<void()> action) {
        yields = 0;
        yielder.setHook([this, which, action = std::move(action)] {
            if (++yields == which) action();
        });
    }

    int yields = 0;
};

// Items by what the tests need of them.
constexpr PosRec kServer{0, 0};     // 8U, 10.5 A, box 700 high
constexpr PosRec kServer5A{0, 4};   // 8U, 5 A
constexpr PosRec kDrawer{1, 0};     // 7U, box 590 high
constexpr PosRec kUps{2, 0};        // 5U
constexpr PosRec kMonitor{3, 0};    // 8U
constexpr PosRec kKeyboard{4, 0};   // 1U
constexpr PosRec kSwitchBox{5, 0};  // 1U, box 70 high
constexpr PosRec kTape{6, 0};       // 3U
constexpr PosRec kFiller8U{7, 0};
constexpr PosRec kFiller3U{7, 1};
constexpr PosRec kFiller1U{7, 3};
