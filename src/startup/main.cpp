/*
 * Starts the game from the command line and runs it until its window is done. Options and settings
 * are read before Qt's application object exists, so asking for help needs no display. Exceptions
 * from any step end up in main, where Refuse turns them into the exit code.
 */
#include <QGuiApplication>
#include <QIcon>
#include <random>

#include "engine/enum_names.h"
#include "engine/log.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/quit_signals.h"
#include "startup/game.h"
#include "startup/options.h"
#include "startup/qt_messages.h"
#include "startup/startup_error.h"

namespace tarvelon {
namespace {

void PrintLine(log::Level level, std::string_view line) {
    fmt::print(stderr, "{}: {}\n", EnumName(level), line);
}

int Play(int argumentCount, char** arguments) {
    CommandLine commandLine("tarvelon", "A gentle idle game of prayer and lantern light.");
    commandLine.Parser().addOption({"verbose", "Print the log on standard error too."});
    const auto options = commandLine.Read(QStringList(arguments, arguments + argumentCount));
    if (!options) {
        return EXIT_SUCCESS;
    }
    const Settings settings = Settings::Load(options->SettingsFile);
    // Must live until the end of Play, as the echo stops with the subscription.
    const Subscription echo =
        commandLine.Parser().isSet("verbose") ? log::Written().Subscribe(PrintLine) : Subscription();

    // Comes before the application object, so that messages from its construction reach the log
    // too.
    SendQtMessagesToLog();
    // Qt sees the program's name alone, as the options have been read already. It keeps a
    // reference to this count, which therefore has to outlive the application.
    int nameOnly = 1;
    const QGuiApplication application(nameOnly, arguments);
    QGuiApplication::setDesktopFileName("tarvelon");
    QuitOnSignals();

    // The order of these objects matters, since they are destroyed in reverse: the game makes its
    // last save while the window, the device and the folder's lock are still there.
    const DataFolder folder(options->DataFolder.value_or(DataFolder::Default()));
    DesktopDevice device({.isDeveloperBuild = TARVELON_DEVELOPER, .needsNetwork = settings.NeedsNetwork()});
    GameWindow window(options->Size);
    const Game game(folder, settings, device, window.Window(),
                    {.seed = std::random_device()(), .hasSound = true, .keepsDrawings = true});
    // Drawing the icon loads a picture plugin, which would keep the loading screen from the player for a while.
    QObject::connect(
        &window.Window(), &QQuickWindow::frameSwapped, &window.Window(),
        [&window] { window.Window().setIcon(QPixmap(":/content/art/boot/icon.svg")); }, Qt::SingleShotConnection);
    window.Run(engine::Loop());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarvelon

int main(int argumentCount, char** arguments) {
    try {
        return tarvelon::Play(argumentCount, arguments);
    } catch (const std::exception& failure) {
        return tarvelon::Refuse(failure);
    }
}
