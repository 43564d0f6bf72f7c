#include "rackfile/rackfileio.h"

#include <stdexcept>

#include <QFile>
#include <QSaveFile>

#include "catalogue/programstate.h"
#include "rackfile/rackfilereader.h"
#include "rackfile/rackfilewriter.h"

void writeRackFile(ProgramState& shared) {
    const QString path = QString::fromStdString(shared.RackFileName);
    const std::string bytes = rackFileBytes(shared);
    QSaveFile file(path);
    // commit() misses a write that fails while it empties the buffer (a
    // full disk, a size limit), so the buffer is emptied and checked first.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.flush() && file.commit();
    if (!written) {
        throw std::runtime_error("cannot save " + shared.RackFileName + ": " +
                                 file.errorString().toStdString());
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
