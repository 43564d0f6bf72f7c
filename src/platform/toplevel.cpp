#include "platform/toplevel.h"

#include <QLayout>
#include <QWidget>

void placeClientArea(QWidget* window, const TwipsRect& client, const QWidget* clientArea) {
    QRect geometry = pixelRect(client);
    if (clientArea != nullptr && clientArea != window) {
        // The layout must have sized the window and placed the client area in
        // it before the margins around the client area can be measured.
        if (QLayout* layout = window->layout()) layout->activate();
        const QPoint offset = clientArea->mapTo(window, QPoint(0, 0));
        const QSize around = window->size() - clientArea->size();
        geometry.adjust(-offset.x(), -offset.y(), around.width() - offset.x(),
                        around.height() - offset.y());
    }
    // setGeometry() on a top-level describes the area inside its frame; the
    // window system adds its frame outside it.
    window->setGeometry(geometry);
}
