/*
 * Wraps the message box service so every notice and Yes/No question of saving and opening carries
 * the product tag as its title, and turns the answer into a plain bool.
 */
#include "rackfile/rackfilemessages.h"

#include "catalogue/producttexts.h"

void tellUser(MessageBoxService& boxes, const QString& text, MsgIcon icon) {
    boxes.show(text, MsgBoxKind{MsgButtons::Ok, icon}, QLatin1String(ProductTag));
}

bool userSaysYes(MessageBoxService& boxes, const QString& text, MsgIcon icon) {
    const MsgBoxKind question{MsgButtons::YesNo, icon, MsgDefault::First};
    return boxes.show(text, question, QLatin1String(ProductTag)) == MsgAnswer::Yes;
}

void tellRackIsEmpty(MessageBoxService& boxes) {
    tellUser(boxes, QStringLiteral("The Rack is empty; Nothing to save"), MsgIcon::Exclamation);
}
