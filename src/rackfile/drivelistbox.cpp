#include "rackfile/drivelistbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include "rackfile/mounttable.h"

namespace {

// The drives of this system; the root alone when the mount table cannot be read.
QStringList drives() {
    QFile table(QStringLiteral("/proc/self/mounts"));
    const QByteArray text = table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
    QStringList names;
    for (const std::string& mountPoint : driveMountPoints(text.toStdString())) {
        const QString name = QString::fromStdString(mountPoint);
        // A single file can be mounted too; only directories hold directories.
        if (QFileInfo(name).isDir()) names << name;
    }
    return names;
}

bool holds(const QString& mountPoint, const QString& path) {
    if (mountPoint == QDir::rootPath()) return true;
    return path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

}  // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) { addItems(drives()); }

void DriveListBox::showDriveOf(const QString& path) {
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString mountPoint = itemText(i);
        if (holds(mountPoint, path) && (best < 0 || mountPoint.size() > itemText(best).size())) {
            best = i;
        }
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
}
