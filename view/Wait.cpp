#include "view/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

namespace tavio::view {

namespace {

bool quitting = false;
// The waits now running, innermost last; quitting ends them all.
std::vector<QEventLoop*> runningWaits;

void watchApplicationQuit() {
    static bool connected = false;
    if (connected || !QCoreApplication::instance()) return;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { setApplicationQuitting(); });
    connected = true;
}

}  // namespace

bool applicationQuitting() { return quitting; }

void setApplicationQuitting() {
    quitting = true;
    for (QEventLoop* loop : runningWaits) loop->quit();
}

void waitMs(int milliseconds) {
    if (milliseconds <= 0 || quitting) return;
    if (!QCoreApplication::instance()) {  // no event loop to keep alive: plain sleep
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    watchApplicationQuit();

    // A timer inside a nested loop rather than a busy loop: other handlers
    // (buttons, the stopwatch, repaints) run while the move waits, and the
    // program sleeps in between.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    runningWaits.push_back(&loop);
    loop.exec();
    std::erase(runningWaits, &loop);
}

}  // namespace tavio::view
