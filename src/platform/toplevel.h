#pragma once

#include "platform/twips.h"

class QWidget;

// Places a top-level window by its client area, as the windows were designed:
// under a window manager the frame and title bar go around it, outside the
// given rectangle. (QWidget::move() would place the frame instead.)
void placeClientArea(QWidget* window, const TwipsRect& client);
