#include <QPushButton>

#include "mainwindow/aboutform.h"
#include "mainwindow/contactform.h"
#include "rackmainfixture.h"

namespace {

using HelpTest = RackMainTest;

TEST_F(HelpTest, HelpBoxesShowTheirExactTexts) {
    struct Case {
        const char* item;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"Basics", "Stackwright Basics",
         "Click once on a graphic in \"Available Items\" to see an item's attributes.  "
         "Double-click on a graphic in \"Available Items\" to move the item to the rack under "
         "construction.  Some items have multiple types, or sub-items.  When the Sub-items light "
         "bulb is illuminated, you can scroll through the sub items using the arrow buttons.  The "
         "\"Your Rack\" area can be edited using the buttons in the \"Edit\" area -- select an "
         "item in \"Your Rack\" before using the edit buttons.  Use the \"Rack, Report Rack\" "
         "menu choice to get feedback on your rack as you go."},
        {"whatU", "What's a U?",
         "A \"U\" is a standard unit of measure for measuring the height of racks and "
         "rack-mountable components.  One U=1.75\" or 4.445 cm."},
        {"whatid", "What's an ID?",
         "The \"ID Information\" fields are used to identify reports.  You can enter any "
         "indentifying information you wish in these four fields, e.g., customer number, order "
         "number, customer name/address, etc."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        boxes.clear();
        action(QLatin1String(c.item))->trigger();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, QLatin1String(c.title));
        EXPECT_EQ(boxes.shown()[0].text, QLatin1String(c.text));
        EXPECT_EQ(boxes.shown()[0].kind,
                  (MsgBoxKind{MsgButtons::Ok, MsgIcon::Information, MsgDefault::First}));
    }
}

TEST_F(HelpTest, AboutTwiceGivesOneWindowThatOkHides) {
    EXPECT_EQ(window->findChild<AboutForm*>(), nullptr);
    action(QStringLiteral("About"))->trigger();
    action(QStringLiteral("About"))->trigger();
    const auto forms = window->findChildren<AboutForm*>();
    ASSERT_EQ(forms.size(), 1);
    AboutForm* about = forms.front();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    action(QStringLiteral("About"))->trigger();
    EXPECT_EQ(window->findChild<AboutForm*>(), about);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(HelpTest, ContactWindowHidesOnOkAndUnloadsWhenClosed) {
    action(QStringLiteral("contactQNL"))->trigger();
    QPointer<ContactForm> contact = window->findChild<ContactForm*>();
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->windowTitle(), QStringLiteral("Contacting QNL"));
    QTest::mouseClick(contact->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(contact->isVisible());
    action(QStringLiteral("contactQNL"))->trigger();
    EXPECT_EQ(window->findChild<ContactForm*>(), contact.data());

    contact->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(contact.isNull());
    action(QStringLiteral("contactQNL"))->trigger();
    EXPECT_NE(window->findChild<ContactForm*>(), nullptr);
    EXPECT_TRUE(window->findChild<ContactForm*>()->isVisible());
}

TEST_F(HelpTest, EscapeClosesNeitherAboutNorContact) {
    struct Case {
        const char* item;
        const char* form;
    };
    const Case cases[] = {{"About", "AboutForm"}, {"contactQNL", "ContactForm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        action(QLatin1String(c.item))->trigger();
        QPointer<QWidget> form = child(QLatin1String(c.form));
        ASSERT_NE(form, nullptr);
        QTest::keyClick(form->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(HelpTest, AboutRefusesToCloseFromOutside) {
    action(QStringLiteral("About"))->trigger();
    AboutForm* about = window->findChild<AboutForm*>();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->close());  // as the window system's close request would
    EXPECT_TRUE(about->isVisible());
}

using ExitTest = RackMainTest;

TEST_F(ExitTest, WithoutUnsavedWorkEveryWayOutClosesAtOnce) {
    for (const char* way : {"Exit", "END", "system"}) {
        SCOPED_TRACE(way);
        window->show();
        if (QLatin1String(way) == QLatin1String("Exit")) {
            action(QStringLiteral("Exit"))->trigger();
        } else if (QLatin1String(way) == QLatin1String("END")) {
            clickButton(QStringLiteral("Command1"));
        } else {
            window->close();
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(ExitTest, UnsavedWorkAsksAndNoKeepsEverything) {
    shared.UnsavedChanges = true;
    action(QStringLiteral("About"))->trigger();
    boxes.queueAnswer(MsgAnswer::No);
    clickButton(QStringLiteral("Command1"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Your rack contains unsaved work.  Are you sure you want to exit and "
                             "lose your work?"));
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Rack Modified"));
    EXPECT_EQ(boxes.shown()[0].kind,
              (MsgBoxKind{MsgButtons::YesNo, MsgIcon::Critical, MsgDefault::Second}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(shared.UnsavedChanges);
    EXPECT_TRUE(window->findChild<AboutForm*>()->isVisible());
}

TEST_F(ExitTest, EnterAtTheQuestionAnswersNo) {
    shared.UnsavedChanges = true;
    action(QStringLiteral("Exit"))->trigger();  // the scripted box answers its default
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExitTest, YesEndsTheProgramAndClosesTheOtherWindows) {
    shared.UnsavedChanges = true;
    action(QStringLiteral("About"))->trigger();
    action(QStringLiteral("contactQNL"))->trigger();
    boxes.queueAnswer(MsgAnswer::Yes);
    window->close();  // as the window system would at shutdown
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->findChild<AboutForm*>(), nullptr);
    EXPECT_EQ(window->findChild<ContactForm*>(), nullptr);
    EXPECT_EQ(boxes.unusedAnswers(), 0u);
}

}  // namespace
