#pragma once

#include <QDialog>

// The About window: the product name, the maker's notice and the program
// icon. It has no close button of its own; OK hides it and keeps it loaded.
// A dialog, so that screen readers meet it as a window named by its caption.
class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* owner);

    void reject() override;

private:
    void Command1_Click();
};
