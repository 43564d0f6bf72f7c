#include "platform/optionbutton.h"

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool selected) {
    if (!selected) {
        deselect();
        return;
    }
    // Qt's exclusivity deselects the others of the container.
    setChecked(true);
    emit Click();
}

// Qt's exclusivity refuses to deselect the selected option, yet a container
// with no option selected must be possible while a rack is being chosen. It
// stays on otherwise: it keeps a clicked option selected, and screen readers
// learn from it that these are radio buttons and not check boxes.
void OptionButton::deselect() {
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}
