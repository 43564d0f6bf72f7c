#pragma once

#include <QRect>

#include "platform/twipsrect.h"

class QWidget;

// Layout is kept in twips (1/1440 inch) exactly as designed; the screen shows
// 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;

// Pixels for a twips length, rounded to the nearest pixel.
int twipsToPixels(int twips);

// The pixel rectangle a twips rectangle covers on screen.
QRect pixelRect(const TwipsRect& rect);

// Places a widget at a twips rectangle and remembers the twips exactly.
void placeTwips(QWidget* widget, const TwipsRect& rect);

// The twips last given to placeTwips; derived from pixels when never given.
TwipsRect twipsOf(const QWidget* widget);
