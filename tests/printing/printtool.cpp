#include "printing/printtool.h"

#include <stdexcept>

#include <QProcess>

namespace {

constexpr int kLimitMs = 20000;

}  // namespace

QString runPrintTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    const QString call = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    if (!tool.waitForFinished(kLimitMs)) {
        tool.kill();
        tool.waitForFinished(kLimitMs);
        throw std::runtime_error(
            (call + QStringLiteral(" did not finish: ") + tool.errorString()).toStdString());
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        throw std::runtime_error((call + QStringLiteral(" failed: ") +
                                  QString::fromLocal8Bit(tool.readAllStandardError()))
                                     .toStdString());
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}
