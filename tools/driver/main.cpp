/*
 * Plays a script against a game without a visible window and turns the outcome into an exit code.
 * The options are read first, then the platform is set up, and a `Performance` runs the lines in
 * order until one throws. A failed step is reported with the game's state and a picture, while
 * errors from outside the steps end up in `main`. Success also needs the count of logged errors to
 * stay within the limit.
 */
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <csignal>

#include "driver/driver_options.h"
#include "driver/step_failure.h"
#include "driver/steps.h"
#include "startup/qt_messages.h"
#include "startup/startup_error.h"

namespace tarvelon {
namespace {

/// Plays a script. Its `restart` step belongs here, since it ends the game that all the other steps act on.
class Performance {
public:
    // `_options` is declared before `_witness`, so the witness reads the filled member and not the
    // parameter that was moved from.
    explicit Performance(DriverOptions options) : _options(std::move(options)), _witness(_options.isVerbose) {
        if (_options.setup.dataFolder.empty()) {
            // The folder belongs to this object and not to one game, so what is stored there
            // outlasts a `restart`.
            _options.setup.dataFolder =
                _temporaryFolder.emplace(QDir::tempPath() + "/tarvelon-XXXXXX").path().toStdString();
        }
        StartGame();
    }

    bool Play() {
        for (const ScriptLine& line : SplitScript(_options.script)) {
            try {
                Perform(line.text);
            } catch (const std::exception& failure) {
                Report(line, failure);
                return false;
            }
        }
        // The game ends before the count is read, so errors that the witness counts during the
        // shutdown matter too.
        EndGame();
        return _witness.Errors() <= _options.mostErrors;
    }

private:
    void StartGame() {
        _steps.emplace(_simulation.emplace(_options.setup), _witness, _options.setup.seed);
        if (_options.isProofreading) {
            _steps->Proofread();
        }
        _witness.WatchWindows();
    }

    void EndGame() {
        // The steps act on the simulation, so they go first.
        _steps.reset();
        _simulation.reset();
    }

    void Perform(const std::string& step) {
        if (step == "restart") {
            // The clock must be read before `EndGame` destroys the device. The seed goes up by one
            // each time: a run begun with 7 reports 9 after two restarts.
            _options.setup.clock = _simulation->Device().TrueUtcNow();
            EndGame();
            ++_options.setup.seed;
            StartGame();
        } else {
            _steps->Run(Words(step));
        }
        _simulation->Device().KeepClocks();
        // With a limit of 0 the first error fails the step in which it came.
        if (_witness.Errors() > _options.mostErrors) {
            throw StepFailure("an error was logged");
        }
    }

    void Report(const ScriptLine& line, const std::exception& failure) {
        fmt::print(stderr, "{}:{}: {}\nfailed: {} (seed {})\n", _options.scriptName, line.number, line.text,
                   failure.what(), _options.setup.seed);
        // There are no steps to ask when a `restart` failed while the new game was being built.
        if (_steps) {
            _steps->PrintState(stderr);
            const auto picture = std::filesystem::temp_directory_path() /
                                 fmt::format("tarvelon-failure-{}.png", QCoreApplication::applicationPid());
            _steps->SaveScreenshot(picture);
            fmt::print(stderr, "screenshot: {}\n", picture.string());
        }
    }

    DriverOptions _options;
    Witness _witness;
    // Members are destroyed from the last to the first, so after a failed step the steps go before
    // the game, and the game before its folder.
    std::optional<QTemporaryDir> _temporaryFolder;
    std::optional<Simulation> _simulation;
    std::optional<Steps> _steps;
};

int Drive(int argumentCount, char** arguments) {
    auto options = DriverOptions::Read(QStringList(arguments, arguments + argumentCount));
    if (!options) {
        return EXIT_SUCCESS;
    }
    // A limit on file sizes should fail the write, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    HeadlessHost::UseOffscreenPlatform();
    SendQtMessagesToLog();
    // Qt sees only the program's name, not the driver's own arguments. It keeps a reference to
    // this count, which must therefore outlive the application.
    int nameOnly = 1;
    const QGuiApplication application(nameOnly, arguments);
    return Performance(std::move(*options)).Play() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tarvelon

int main(int argumentCount, char** arguments) {
    try {
        return tarvelon::Drive(argumentCount, arguments);
    } catch (const std::exception& failure) {
        return tarvelon::Refuse(failure);
    }
}
