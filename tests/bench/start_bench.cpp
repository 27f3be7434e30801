#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include "bench/meters.h"
#include "bench/programs.h"
#include "view/qt_text.h"

namespace tarvelon::bench {
namespace {

constexpr int Starts = 9;
/// Long enough for the flight down to the level, the main screen's entrance and every preload.
constexpr int SecondsToComeToRest = 10;
constexpr const char* FirstFrame = "The first frame is drawn";

/// A real program in a real window, watched from outside by what it says on standard error.
class Launch {
public:
    Launch(const char* program, const QStringList& arguments) {
        _process.setReadChannel(QProcess::StandardError);
        _sinceStart.start();
        _process.start(Program(program), arguments);
    }

    ~Launch() {
        _process.terminate();
        _process.waitForFinished();
    }

    double MillisecondsUntil(const char* words) {
        while (!_said.contains(words)) {
            if (!_process.waitForReadyRead()) {
                throw std::runtime_error(fmt::format("{} never said \"{}\", but:\n{}", _process.program().toStdString(),
                                                     words, _said.toStdString()));
            }
            _said += _process.readAll();
        }
        return static_cast<double>(_sinceStart.nsecsElapsed()) / std::micro::den;
    }

    double MegabytesAtRest(int seconds) const {
        QThread::sleep(seconds);
        return ResidentMegabytes(std::to_string(_process.processId()));
    }

private:
    QProcess _process;
    QElapsedTimer _sinceStart;
    QByteArray _said;
};

void KeepFastest(double& fastest, double milliseconds) {
    fastest = fastest == 0 ? milliseconds : std::min(fastest, milliseconds);
}

}  // namespace

/// Of several starts the fastest counts, on both sides: it is the one that the rest of the machine disturbed least.
Rows MeasureStart(const Setup& setup) {
    Row firstFrame{.promise = "Process start to the first frame", .unit = "ms", .mostRatio = 2};
    Row scene{.promise = "Process start to the game scene shown", .unit = "ms", .mostRatio = 6};
    Row memory{.promise = "Resident memory on the main screen", .unit = "MB", .mostRatio = 3};
    const RecentSave save(setup);
    const QStringList options{"--verbose", "--size", "540x960", "--data-dir", ToQString(save.Path().string())};
    for (int startsLeft = setup.isQuick ? 1 : Starts; startsLeft > 0; --startsLeft) {
        const int rest = startsLeft == 1 ? SecondsToComeToRest : 0;
        {
            Launch empty("tarvelon-empty-window", {});
            KeepFastest(firstFrame.floor, empty.MillisecondsUntil(FirstFrame));
            memory.floor = empty.MegabytesAtRest(std::min(rest, 1));
        }
        Launch game("tarvelon", options);
        KeepFastest(firstFrame.figure, game.MillisecondsUntil(FirstFrame));
        KeepFastest(scene.figure, game.MillisecondsUntil("The game scene is drawn"));
        memory.figure = game.MegabytesAtRest(rest);
    }
    scene.floor = firstFrame.floor;
    return {firstFrame, scene, memory};
}

}  // namespace tarvelon::bench
