// Times the main window's heavier commands on the offscreen platform: building
// a 44U rack of 20 items with Instant Move, Report Rack, Save, and Open with
// the rebuild of the saved rack. Prints the median of each over repeated runs.
//
//     build/release/bench/stackwright_bench [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "catalogue/programstate.h"
#include "mainwindow/rackmain.h"
#include "platform/legacyfonts.h"
#include "platform/messageboxservice.h"
#include "platform/printerservice.h"
#include "platform/services.h"
#include "platform/text/datetimetext.h"
#include "platform/yieldservice.h"

namespace {

// Every box is answered as Yes or OK would be, so the runs never wait.
class AnsweringBoxes : public MessageBoxService {
public:
    using MessageBoxService::show;
    MsgAnswer show(const QString&, const MsgBoxKind& kind, const QString&) override {
        return kind.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
};

struct Item {
    std::int16_t kind;
    int model;
};

// 20 items, 40 of the 44 units.
std::vector<Item> twentyItems() {
    std::vector<Item> items = {{2, 0}, {0, 0}, {0, 4}, {6, 0}, {4, 0}, {5, 1}};
    items.resize(20, Item{7, 3});
    return items;
}

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& step) {
    const Clock::time_point start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The offscreen platform warns at every raise of a window; the output is the
// figures alone, and only an error the toolkit calls critical gets through.
void onlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

void trigger(RackMain& window, const char* action) {
    window.findChild<QAction*>(QLatin1String(action))->trigger();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyCriticalMessages);
    QApplication app(argc, argv);
    installFontSubstitutes();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    AnsweringBoxes boxes;
    QtPrinterService printers;
    YieldService yielder;
    SystemClock clock;
    Services services{boxes, printers, yielder, clock};
    ProgramState shared;
    RackMain window(shared, services);
    window.show();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bench.skw"));
    std::vector<double> build, report, save, open;
    for (int run = 0; run < runs; ++run) {
        trigger(window, "RackClear");
        build.push_back(millisecondsOf([&] {
            window.instant_Click();
            window.Rack44_Click();
            for (const Item& item : twentyItems()) {
                window.ItemPool_Click(item.kind);
                const QString wanted = QString::number(item.model + 1);
                for (int step = 0; step < 12 && window.itemNoText() != wanted; ++step) {
                    window.MoreScrollRight_Click();
                }
                window.ItemPool_DblClick(item.kind);
            }
            window.instant_Click();
        }));
        report.push_back(millisecondsOf([&] { trigger(window, "ReportRack"); }));
        shared.RackFileName = path.toStdString();
        save.push_back(millisecondsOf([&] { trigger(window, "Save"); }));
        open.push_back(millisecondsOf([&] {
            trigger(window, "Open");
            auto* dialog = window.findChild<QWidget*>(QStringLiteral("SAVINGFIL"));
            dialog->findChild<QLineEdit*>(QStringLiteral("text1"))->setText(path);
            dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        }));
        if (shared.RackItemCount != 20) {
            std::fprintf(stderr, "run %d: the opened rack holds %d items, not 20\n", run,
                         shared.RackItemCount);
            return 1;
        }
    }

    std::printf("median of %d runs, milliseconds\n", runs);
    std::printf("  build 44U rack of 20 items  %8.2f\n", median(build));
    std::printf("  Report Rack                 %8.2f\n", median(report));
    std::printf("  Save                        %8.2f\n", median(save));
    std::printf("  Open and rebuild            %8.2f\n", median(open));
    return 0;
}
