#include "rackfile/filelistbox.h"

#include <QDir>

#include "platform/text/pattern.h"

namespace {

// As on the system the dialog comes from, "*.*" names every file, with a
// point in its name or without.
bool matches(const QString& name, const QString& pattern) {
    return pattern == QLatin1String("*.*") ||
           matchesPattern(name.toStdString(), pattern.toStdString());
}

}  // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {}

void FileListBox::setPath(const QString& directory) {
    path_ = directory;
    refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

void FileListBox::refresh() {
    clear();
    if (path_.isEmpty()) return;
    for (const QString& name : QDir(path_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (matches(name, pattern_)) addItem(name);
    }
}
