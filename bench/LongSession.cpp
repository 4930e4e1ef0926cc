#include "LongSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <malloc.h>

#include "engine/Engine.h"
#include "ui/main/HistoryWindow.h"
#include "ui/main/MainWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Heap in use, large blocks (which malloc maps on their own) included.
std::size_t heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace

LongSessionFigures measureLongSession() {
    LongSessionFigures figures;
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        tavio::Engine engine;
        tavio::ui::MainWindow window(engine);
        engine.turnDelayMs = 0;
        window.show();
        auto& history = window.historyWindow();
        history.show();
        QApplication::processEvents();

        // One more line and its scroll, shown on screen, averaged.
        constexpr int kTimed = 1000;
        auto timedLine = [&history] {
            const auto start = Clock::now();
            for (int i = 0; i < kTimed; ++i) {
                history.LISTIN("F+ D- ");
                QApplication::processEvents();
            }
            return msSince(start) / kTimed;
        };
        // At 1,000 lines, then at 100,000: two-move formulas, each a line of
        // its own, as a long session leaves them.
        constexpr int kShortList = 1000;
        for (int i = 0; i < kShortList; ++i) history.LISTIN("R+ U- ");
        QApplication::processEvents();
        figures.historyLineMsAt1k = timedLine();
        constexpr int kLines = 100'000 - kShortList - kTimed;
        const std::size_t heapBefore = heapBytes();
        for (int i = 0; i < kLines; ++i) history.LISTIN("R+ U- ");
        QApplication::processEvents();
        figures.historyBytesPerLine = double(heapBytes() - heapBefore) / kLines;
        figures.historyLineMsAt100k = timedLine();

        // A million moves in the undo record, then "１手戻す" at speed 0.
        engine.flags.undo.clear();
        for (int i = 0; i < 1'000'000; ++i) engine.flags.undo.push({U'R', U'+'});
        auto* undo = window.findChild<QAbstractButton*>(QStringLiteral("cmdModosi"));
        constexpr int kUndos = 200;
        const auto undoStart = Clock::now();
        for (int i = 0; i < kUndos; ++i) undo->click();
        figures.undoMsAt1m = msSince(undoStart) / kUndos;
        window.endProgram(false);
    }
    QDir::setCurrent(previous);
    return figures;
}
