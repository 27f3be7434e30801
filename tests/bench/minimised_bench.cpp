#include <QGuiApplication>

#include "bench/meters.h"
#include "bench/programs.h"

namespace tarvelon::bench {

/// Only a window manager could minimise the real program from outside, so this runs the game as its `main` does.
Rows MeasureMinimised(const Setup& setup) {
    using namespace std::chrono_literals;
    constexpr auto UntilTheMusicPlays = 8s;
    const std::chrono::milliseconds minimised = setup.isQuick ? 1s : 5s;

    WindowedGame played(setup);

    double used = 0;
    QTimer::singleShot(UntilTheMusicPlays, [&] {
        played.window.Window().showMinimized();
        QTimer::singleShot(minimised, Qt::PreciseTimer, [&used, before = ProcessorMilliseconds()] {
            used = ProcessorMilliseconds() - before;
            QGuiApplication::exit();
        });
    });
    played.window.Run(engine::Loop());
    return {{"Processor use while minimised", "ms", used, static_cast<double>(minimised.count()), 0.01}};
}

}  // namespace tarvelon::bench
