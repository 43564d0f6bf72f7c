#pragma once

#include <QImage>
#include <QPointF>

#include <gtest/gtest.h>

// Where QtPrinterService::printWindowImage puts the top-left corner of a
// window's image on a page rendered at 96 dpi: the corner of the default
// printer's printable area, which need not fall on a whole pixel.
QPointF printedImageOrigin();

// Whether a printed page (PrintedPages) shows `expected`, e.g. a window's
// grab(), at printedImageOrigin() and at its own size, blended into the page's
// pixels where that place falls between them. Single pixels may differ a
// little more after the trip through the print system; a page that is blank,
// shows something else or shows the image shifted fails, saying how much
// differs and in which direction the image seems shifted. The two images of a
// failed comparison are saved beside the printed PDFs for a look.
//
//     EXPECT_TRUE(pageShows(page, window.grab().toImage()));
testing::AssertionResult pageShows(const QImage& page, const QImage& expected);
