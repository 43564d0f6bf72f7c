/*
 * Shows a directory as a chain of entries from the root down to it, followed by the directories it
 * holds, each indented by depth. Every entry carries its full path. A double-click feeds that path
 * back through setPath, which rebuilds the whole list. Change is raised only when the cleaned
 * directory differs from the one shown before.
 */
#include "rackfile/dirlistbox.h"

#include <stdexcept>

#include <QDir>
#include <QFileInfo>

namespace {

// A directory needs the execute right as well as the read right before its entries can be listed.
bool canRead(const QString& directory) {
    const QFileInfo info(directory);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemDoubleClicked, this, &DirListBox::open);
}

void DirListBox::setPath(const QString& path) {
    // A relative path is resolved against the current directory and cleaned, so "/srv/racks/.."
    // compares equal to "/srv".
    const QString directory = QDir::cleanPath(QDir(path).absolutePath());
    if (!canRead(directory)) {
        throw std::runtime_error("directory cannot be read: " + directory.toStdString());
    }
    const bool changed = directory != path_;
    path_ = directory;

    clear();
    // For "/srv/racks" the entries are "/" at depth 0, "srv" with path "/srv" at depth 1, "racks"
    // at depth 2, and its subdirectories at depth 3.
    const QStringList names = directory.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    addEntry(QDir::rootPath(), QDir::rootPath(), 0);
    QString above;
    for (int depth = 0; depth < names.size(); ++depth) {
        above += QLatin1Char('/') + names[depth];
        addEntry(names[depth], above, depth + 1);
    }
    // The row is set before the subdirectories are added, so the last chain entry, the shown
    // directory, is the one marked.
    setCurrentRow(count() - 1);
    const QDir shown(directory);
    for (const QString& sub :
         shown.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        addEntry(sub, shown.filePath(sub), static_cast<int>(names.size()) + 1);
    }

    if (changed) emit Change();
}

void DirListBox::addEntry(const QString& name, const QString& path, int depth) {
    // Indented by depth, so the tree of directories reads as one.
    auto* entry = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
    entry->setData(Qt::UserRole, path);
    // The accessible text is the bare name, without the indent.
    entry->setData(Qt::AccessibleTextRole, name);
}

// A directory that cannot be read is not opened; the list stays where it is.
void DirListBox::open(QListWidgetItem* item) {
    const QString directory = item->data(Qt::UserRole).toString();
    // An unreadable directory is skipped here, so setPath never throws from a double-click.
    if (canRead(directory)) setPath(directory);
}
