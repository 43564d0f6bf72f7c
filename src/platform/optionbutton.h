#pragma once

#include <QRadioButton>

// An option button as the original window system had it: selecting one
// deselects the others of its container, and setting its value to True from
// code selects it and runs its click handler just as a user's click does
// (even while it is unusable). Setting it False only deselects it. A click on
// the selected option keeps it selected and still reports the click.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    void setValue(bool selected);
    bool value() const { return isChecked(); }

signals:
    // Both the user's click and setValue(true): where the click handler goes.
    void Click();

private:
    void deselect();
};
