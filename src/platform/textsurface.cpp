#include "platform/textsurface.h"

#include <QEvent>
#include <QPalette>
#include <QTextBlock>
#include <QWheelEvent>

#include "platform/legacyfonts.h"

TextSurface::TextSurface(QWidget* window) : QPlainTextEdit(window) {
    setReadOnly(true);
    // Print on a window is neither selectable nor part of the tab order; only
    // the window's buttons are.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);

    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    document()->setDocumentMargin(0);
    setFont(windowFixedFont());

    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);

    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
}

void TextSurface::cls() { clear(); }

void TextSurface::setLines(const std::vector<std::string>& lines) {
    // Every printed line ends with a line break, as a print statement does, so
    // an empty line still counts and an empty surface has no lines at all.
    QString text;
    for (const std::string& line : lines) {
        text += QString::fromStdString(line);
        text += QLatin1Char('\n');
    }
    setPlainText(text);
}

QStringList TextSurface::lines() const {
    QStringList result;
    for (QTextBlock block = document()->begin(); block != document()->end(); block = block.next()) {
        result.append(block.text());
    }
    // The last block is the empty line the next print would start.
    result.removeLast();
    return result;
}

bool TextSurface::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

// The text stays where it was printed: scrolling it would move it on the
// window and in the printed image.
void TextSurface::wheelEvent(QWheelEvent* event) { event->ignore(); }
