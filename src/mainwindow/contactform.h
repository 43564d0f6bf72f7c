#pragma once

#include <QDialog>

// The maker's contact details. OK hides the window; closing it from its frame
// unloads it, and the next use loads it afresh. A dialog, so that screen
// readers meet it as a window named by its caption.
class ContactForm : public QDialog {
    Q_OBJECT
public:
    explicit ContactForm(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Command1_Click();
};
