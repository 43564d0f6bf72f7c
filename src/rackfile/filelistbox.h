#pragma once

#include <QListWidget>

// The file list: the ordinary files of one directory whose names match a
// pattern, hidden files left out.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    void setPath(const QString& directory);
    const QString& path() const { return path_; }
    void setPattern(const QString& pattern);
    const QString& pattern() const { return pattern_; }

private:
    void refresh();

    QString path_;
    QString pattern_;
};
