#include "ui/common/ShutdownSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tavio::ui {

namespace {

int signalSockets[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t signalsReceived = 0;

// Only async-signal-safe calls here. The first signal asks the event loop for
// an orderly shut-down; a second one ends the program at once, for the case
// where the loop does not come round (the program stuck in a system call).
extern "C" void onShutdownSignal(int signal) {
    if (signalsReceived != 0) {
        // Ended by the signal itself, as the shell and the desktop expect; the
        // signal is blocked while its handler runs, so unblock it first.
        ::signal(signal, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, signal);
        ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
        ::raise(signal);
        ::_exit(128 + signal);
    }
    signalsReceived = 1;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
}

}  // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
    signalsReceived = 0;
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::onReadable);
    struct sigaction action {};
    action.sa_handler = onShutdownSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
    for (int s : kSignals) std::signal(s, SIG_DFL);
    delete notifier_;
    for (int& fd : signalSockets) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void ShutdownSignals::onReadable() {
    char bytes[16];
    [[maybe_unused]] const auto got = ::read(signalSockets[1], bytes, sizeof bytes);
    if (emitted_) return;
    emitted_ = true;
    emit requested();
}

}  // namespace tavio::ui
