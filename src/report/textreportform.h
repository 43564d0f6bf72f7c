#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "platform/services.h"
#include "platform/twips.h"

class QPushButton;
class TextSurface;

// How one of the two text report windows is laid out.
struct TextReportLayout {
    const char* objectName;
    const char* caption;
    TwipsRect window;
    TwipsRect okbutton;
    TwipsRect printmebutton;
    bool okFirstInTabOrder;
};

extern const TextReportLayout kItemReportLayout;
extern const TextReportLayout kMessageReportLayout;

// The item report and the message report windows: the report printed on the
// window, an OK button that hides it and a Print Me button that prints the
// window's image. The frame's close button unloads it with its text.
class TextReportForm : public QDialog {
    Q_OBJECT
public:
    TextReportForm(QWidget* owner, const TextReportLayout& layout, Services& services);

    void cls();
    void print(const std::vector<std::string>& lines);
    QStringList printedLines() const;

    void reject() override;

private:
    void okbutton_Click();
    void printmebutton_Click();

    Services& services_;
    TextSurface* surface_ = nullptr;
    QPushButton* okbutton = nullptr;
    QPushButton* printmebutton = nullptr;
};
