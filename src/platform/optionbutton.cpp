#include "platform/optionbutton.h"

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool selected) {
    if (!selected) {
        deselect();
        return;
    }
    select();
    emit Click();
}

void OptionButton::nextCheckState() { select(); }

void OptionButton::select() {
    if (QWidget* container = parentWidget()) {
        for (OptionButton* other :
             container->findChildren<OptionButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != this) other->deselect();
        }
    }
    setChecked(true);
}

// Qt's exclusivity refuses to deselect the selected option, yet a container
// with no option selected must be possible while a rack is being chosen. It
// stays on otherwise, since screen readers learn from it that these are radio
// buttons and not check boxes.
void OptionButton::deselect() {
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}
