#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <Qt>

#include "platform/twips.h"

class PictureBox;
class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QWidget;

// Builds the standard controls of a window at their twips places, with the
// looks the windows share.
namespace controls {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const TwipsRect& rect,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
// A heading label: white text on black with a single border, centred.
QLabel* blackHeading(QWidget* parent, const QString& name, const QString& text,
                     const TwipsRect& rect);
// A white text box; the user may type into it only when editable.
QLineEdit* textBox(QWidget* parent, const QString& name, const TwipsRect& rect, bool editable);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption,
                 const TwipsRect& rect);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const TwipsRect& rect);
// Gives one colour of a control's palette, leaving the others as they are.
void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);
PictureBox* pictureBox(QWidget* parent, const QString& name, const TwipsRect& rect, bool border,
                       const QString& picture = {});

}  // namespace controls
