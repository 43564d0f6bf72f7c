#pragma once

#include "platform/twips.h"

class QWidget;

// Places a top-level window by its client area, as the windows were designed:
// under a window manager the frame and title bar go around it, outside the
// given rectangle. (QWidget::move() would place the frame instead.)
// clientArea names the part of the window that counts as its client area when
// that is not the whole window, such as the area below a menu bar; whatever the
// window holds around it lies outside the rectangle too.
void placeClientArea(QWidget* window, const TwipsRect& client, const QWidget* clientArea = nullptr);
