#include "platform/optionbutton.h"

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    // Exclusivity is kept by hand: Qt's own would refuse to leave a container
    // with no option selected, which happens while a rack is being chosen.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool selected) {
    if (!selected) {
        setChecked(false);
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
            if (other != this) other->setChecked(false);
        }
    }
    setChecked(true);
}
