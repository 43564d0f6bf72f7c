#include "rackfile/rackfileio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "catalogue/programstate.h"
#include "rackfile/rackfilereader.h"
#include "rackfile/rackfilewriter.h"

namespace {

// A link is followed, so the rack replaces the file the link points to and
// the link stays a link.
QString fileToReplace(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty()) return target;
    }
    return path;
}

// The new contents are written beside the file they replace, so the rename
// that puts them in its place cannot cross file systems. The name is short
// whatever the file's own name is: one near the file system's limit leaves
// no room for a suffix.
void openTemporaryBeside(const QString& target, QFile& file) {
    const QString directory = QFileInfo(target).absolutePath();
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const quint32 token = QRandomGenerator::global()->generate();
        file.setFileName(directory + QStringLiteral("/.stackwright-") +
                         QString::number(token, 16));
        // A name that is taken is never opened: no other file is touched.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
    }
    throw std::runtime_error("cannot create a temporary file in " + directory.toStdString() +
                             ": " + file.errorString().toStdString());
}

[[noreturn]] void failSave(QFile& temporary, const std::string& path, const std::string& why) {
    temporary.close();
    temporary.remove();
    throw std::runtime_error("cannot save " + path + ": " + why);
}

}  // namespace

void writeRackFile(ProgramState& shared) {
    const QString target = fileToReplace(QString::fromStdString(shared.RackFileName));
    const std::string bytes = rackFileBytes(shared);
    QFile temporary;
    openTemporaryBeside(target, temporary);

    // Every byte must have reached the disk before the old file is replaced;
    // a full disk or a size limit shows only when the buffer is emptied.
    const bool written = temporary.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         temporary.flush() && ::fsync(temporary.handle()) == 0;
    if (!written) failSave(temporary, shared.RackFileName, temporary.errorString().toStdString());
    temporary.close();

    const QFileInfo old(target);
    if (old.exists()) temporary.setPermissions(old.permissions());
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        failSave(temporary, shared.RackFileName, std::strerror(errno));
    }
    shared.UnsavedChanges = false;
}

std::string readRackFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot open " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kMaxRackFileBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    return bytes.toStdString();
}
