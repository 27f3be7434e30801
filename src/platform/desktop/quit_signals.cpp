#include "platform/desktop/quit_signals.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace tarvelon {
namespace {

// A handler may do next to nothing, so it only rings this, and the event loop does the rest.
int bell = -1;  // NOLINT(*-avoid-non-const-global-variables): a signal handler reaches nothing else

void Ring(int) {
    eventfd_write(bell, 1);
}

}  // namespace

void QuitOnSignals() {
    bell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const auto* listener = new QSocketNotifier(bell, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(listener, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        std::signal(signal, Ring);
    }
    // A limit on file sizes should fail the write, as a full disk does, and not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace tarvelon
