#pragma once

#include <QListWidget>

// The directory list: its directory with the directories above it, from the
// root down, and below it the directories it holds. A double-click opens the
// directory under the pointer.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    const QString& path() const { return path_; }
    // Shows another directory and raises Change when it differs from the
    // one shown. Throws std::runtime_error, changing nothing, when the
    // directory cannot be read.
    void setPath(const QString& path);

signals:
    void Change();

private:
    void open(QListWidgetItem* item);
    void addEntry(const QString& name, const QString& path, int depth);

    QString path_;
};
