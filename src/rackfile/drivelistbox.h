#pragma once

#include <QComboBox>

// The drive list: the file systems a user can pick, by their mount points.
// Linux has no drive letters; its drives are where disks are mounted.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // The mount point picked.
    QString drive() const { return currentText(); }
    // Shows the drive whose file system holds `path`, raising no change.
    void showDriveOf(const QString& path);
};
