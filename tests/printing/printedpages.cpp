#include "printing/printedpages.h"

#include <stdexcept>
#include <string>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "platform/printerservice.h"
#include "printing/printtool.h"

namespace {

// A job takes about a second through pdftops, cups-pdf and ghostscript.
constexpr qint64 kQueueLimitMs = 30000;
constexpr unsigned long kPollMs = 100;

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

QDir outputFolder() {
    const QString folder = qEnvironmentVariable("STACKWRIGHT_PRINT_OUTPUT");
    if (folder.isEmpty()) {
        fail(
            QStringLiteral("STACKWRIGHT_PRINT_OUTPUT is not set; run the printing tests "
                           "through ctest, whose cupsd fixture prints into that folder"));
    }
    return QDir(folder);
}

QStringList printedFiles() {
    return outputFolder().entryList({QStringLiteral("*.pdf")}, QDir::Files,
                                    QDir::Time | QDir::Reversed);
}

void waitUntilTheQueueIsEmpty() {
    QElapsedTimer waited;
    waited.start();
    QString jobs;
    while (waited.elapsed() < kQueueLimitMs) {
        jobs = runPrintTool(QStringLiteral("lpstat"), {QStringLiteral("-o")});
        if (jobs.trimmed().isEmpty()) return;
        QThread::msleep(kPollMs);
    }
    fail(QStringLiteral("the print queue still holds jobs after %1 s:\n%2")
             .arg(kQueueLimitMs / 1000)
             .arg(jobs));
}

std::vector<QImage> renderPages(const QString& pdf, const QTemporaryDir& scratch) {
    const QString prefix = scratch.filePath(QFileInfo(pdf).completeBaseName());
    runPrintTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), pdf, prefix});
    // pdftoppm numbers the pages with leading zeros, so the names sort in page order.
    const QStringList names =
        QDir(scratch.path())
            .entryList({QFileInfo(prefix).fileName() + QStringLiteral("-*.png")}, QDir::Files,
                       QDir::Name);
    std::vector<QImage> pages;
    for (const QString& name : names) {
        QImage page(scratch.filePath(name));
        if (page.isNull()) fail(QStringLiteral("cannot read the rendered page ") + name);
        pages.push_back(page.convertToFormat(QImage::Format_RGB32));
    }
    if (pages.empty()) fail(QStringLiteral("pdftoppm rendered no page of ") + pdf);
    return pages;
}

}  // namespace

PrintedPages::PrintedPages() : before_(printedFiles()) {}

std::vector<QImage> PrintedPages::collect() const {
    waitUntilTheQueueIsEmpty();
    QTemporaryDir scratch;
    if (!scratch.isValid()) fail(QStringLiteral("no scratch folder: ") + scratch.errorString());
    std::vector<QImage> pages;
    for (const QString& file : printedFiles()) {
        if (before_.contains(file)) continue;
        for (QImage& page : renderPages(outputFolder().filePath(file), scratch)) {
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

QImage PrintedPages::printWindow(QWidget& window) {
    const PrintedPages printed;
    QtPrinterService().printWindowImage(window);
    std::vector<QImage> pages = printed.collect();
    if (pages.size() != 1) {
        fail(QStringLiteral("printing one window gave %1 pages; the print system's log is in %2")
                 .arg(pages.size())
                 .arg(outputFolder().absoluteFilePath(QStringLiteral("../logs"))));
    }
    return pages.front();
}
