#include "platform/picturebox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The pixels must agree with the twips from the start.
    placeTwips(this, TwipsRect{});
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setBorder(bool on) {
    border_ = on;
    update();
}

void PictureBox::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

void PictureBox::setTwips(const TwipsRect& rect) {
    placeTwips(this, rect);
}

void PictureBox::setWidthTwips(int value) {
    TwipsRect rect = twips();
    rect.width = value;
    setTwips(rect);
}

void PictureBox::setHeightTwips(int value) {
    TwipsRect rect = twips();
    rect.height = value;
    setTwips(rect);
}

void PictureBox::moveTwips(int left, int top) {
    const TwipsRect size = twips();
    setTwips(TwipsRect{left, top, size.width, size.height});
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(),
                     background_.isValid() ? background_ : palette().color(QPalette::Window));

    QRect client = rect();
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        client = rect().adjusted(1, 1, -1, -1);
    }
    if (picture_.isNull() || client.isEmpty()) return;

    // Drawn at its own size and cut off by the client area: pictures are made
    // for their boxes pixel by pixel, so scaling would only blur them.
    painter.setClipRect(client);
    painter.drawPixmap(client.topLeft(), picture_);
}

bool PictureBox::justClicked(quint64 now) const {
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return now >= clickedAt_ && now - clickedAt_ <= interval;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    gesture_ = gesture_ == Gesture::Clicked ? Gesture::PressedAgain : Gesture::Idle;
    swallowRelease_ = false;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (swallowRelease_ || !rect().contains(event->position().toPoint())) {
        swallowRelease_ = false;
        gesture_ = Gesture::Idle;
        return;
    }
    gesture_ = Gesture::Clicked;
    clickedAt_ = event->timestamp();
    emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    const bool firstHalfClicked = gesture_ == Gesture::PressedAgain ||
                                  (gesture_ == Gesture::Clicked && justClicked(event->timestamp()));
    gesture_ = Gesture::Idle;
    swallowRelease_ = true;

    // The click handler may unload the window that holds this box.
    const QPointer<PictureBox> alive(this);
    if (!firstHalfClicked) emit clicked();
    if (alive) emit doubleClicked();
}
