#pragma once

#include <QFont>

// The fonts the windows were designed with ("MS Sans Serif", "Arial") do not
// exist on Linux: keep their names, sizes in points at 96 dpi, and map them to
// metric-compatible free fonts once at start.
void installFontSubstitutes();

QFont legacyFont(const QString& family, double points, bool bold = false, bool italic = false);

// "MS Sans Serif" 8.25 pt, the window font of every form.
QFont windowFont(bool bold);

// The system's fixed-pitch font at the window font's size: text printed on a
// window, whose character columns must line up.
QFont windowFixedFont();

// That font at the largest pixel size, no larger than the window font's, at
// which `columns` character columns fit in `widthPixels`: a window that must
// show a table whole.
QFont windowFixedFontFitting(int columns, int widthPixels);
