#include "platform/toplevel.h"

#include <QWidget>

void placeClientArea(QWidget* window, const TwipsRect& client) {
    // setGeometry() on a top-level describes the client area; the window
    // system adds its frame outside it.
    window->setGeometry(pixelRect(client));
}
