#include "mainwindow/controlfactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "platform/legacyfonts.h"
#include "platform/picturebox.h"

namespace controls {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const TwipsRect& rect,
              Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(align);
    l->setAutoFillBackground(false);
    placeTwips(l, rect);
    return l;
}

QLabel* blackHeading(QWidget* parent, const QString& name, const QString& text,
                     const TwipsRect& rect) {
    QLabel* l = label(parent, name, text, rect, Qt::AlignCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
    return l;
}

QLineEdit* textBox(QWidget* parent, const QString& name, const TwipsRect& rect, bool editable) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(!editable);
    box->setFont(windowFont(false));
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    box->setTextMargins(0, 0, 0, 0);
    placeTwips(box, rect);
    return box;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption,
                 const TwipsRect& rect) {
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    // Screen readers name a control without a name of its own after the frame
    // around it, which would give a frame inside a frame the outer caption.
    f->setAccessibleName(caption);
    placeTwips(f, rect);
    return f;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const TwipsRect& rect) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    placeTwips(b, rect);
    return b;
}

void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = control->palette();
    p.setColor(role, colour);
    control->setPalette(p);
}

PictureBox* pictureBox(QWidget* parent, const QString& name, const TwipsRect& rect, bool border,
                       const QString& picture) {
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    box->setTwips(rect);
    box->setBorder(border);
    if (!picture.isEmpty()) box->setPicture(QPixmap(QStringLiteral(":/pictures/") + picture));
    return box;
}

}  // namespace controls
