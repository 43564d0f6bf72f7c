#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include "platform/twips.h"

// A picture box as the original window system had it: position and size in
// twips kept exactly, the picture shown 1:1 from the top-left corner (clipped,
// never stretched), and a single-line border that is on or off.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void copyPictureFrom(const PictureBox& other) { setPicture(other.picture()); }

    void setBorder(bool on);
    bool hasBorder() const { return border_; }

    void setBackground(const QColor& colour);

    TwipsRect twips() const { return twipsOf(this); }
    void setTwips(const TwipsRect& rect);
    void setWidthTwips(int twips);
    void setHeightTwips(int twips);
    // Moves in one call, keeping the size.
    void moveTwips(int left, int top);

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool justClicked(quint64 now) const;

    QPixmap picture_;
    bool border_ = false;
    QColor background_;
    // A double-click must follow exactly one click. Its first half arrives as a
    // click of its own, followed by a second press (X11) or straight by the
    // double-click (Qt's widget delivery), within the double-click time. A
    // double-click that has no such click before it, as QTest can send one,
    // still owes its click. The release that ends a double-click is no click.
    enum class Gesture { Idle, Clicked, PressedAgain };
    Gesture gesture_ = Gesture::Idle;
    quint64 clickedAt_ = 0;
    bool swallowRelease_ = false;
};
