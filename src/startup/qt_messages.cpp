/*
 * Replaces Qt's message handler with one that sorts by severity: a fatal message ends the process
 * through Refuse, the others become log lines. While no QCoreApplication exists, messages that are
 * not fatal are dropped.
 */
#include "startup/qt_messages.h"

#include <QCoreApplication>
#include <cstdlib>

#include "engine/log.h"
#include "startup/startup_error.h"

namespace tarvelon {
namespace {

void OnMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const bool lacksDisplay = message.contains("platform plugin");
        // _Exit ends the process at once, on whichever thread Qt reported from, without
        // destructors or exit handlers.
        std::_Exit(Refuse(StartupError(lacksDisplay ? "Cannot open a window: there is no display to connect to."
                                                    : message.toStdString())));
    }
    // The log belongs to the main thread; from any other this waits in its queue.
    if (QCoreApplication* const application = QCoreApplication::instance()) {
        // Critical messages become warnings too.
        const auto level = type == QtDebugMsg || type == QtInfoMsg ? log::Level::Info : log::Level::Warning;
        QMetaObject::invokeMethod(application, [level, message] { log::Write(level, message.toStdString()); });
    }
}

}  // namespace

void SendQtMessagesToLog() {
    qInstallMessageHandler(OnMessage);
}

}  // namespace tarvelon
