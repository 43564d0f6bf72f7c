#pragma once

#include <string>
#include <vector>

#include <QPlainTextEdit>
#include <QStringList>

// What a report window prints on. It fills its window behind the buttons and
// keeps the printed lines, so they come back whenever the window is uncovered.
// The lines start at the window's top-left corner in a fixed-pitch font, so the
// report's character columns line up, and whatever does not fit runs past the
// window's edges, as print on a window does. Screen readers read the lines as
// read-only multi-line text.
class TextSurface : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextSurface(QWidget* window);

    // Removes the printed text; the next lines start at the top again.
    void cls();
    // Shows these lines in place of what was printed before.
    void setLines(const std::vector<std::string>& lines);
    QStringList lines() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
