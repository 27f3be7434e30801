#include <QGuiApplication>

#include "bench/meters.h"
#include "bench/programs.h"
#include "platform/desktop/desktop_device.h"
#include "startup/game.h"

namespace tarvelon::bench {

/// Only a window manager could minimise the real program from outside, so this runs the game as its `main` does.
Rows MeasureMinimised(const Setup& setup) {
    using namespace std::chrono_literals;
    constexpr auto UntilTheMusicPlays = 8s;
    const std::chrono::milliseconds minimised = setup.isQuick ? 1s : 5s;

    const RecentSave save(setup);
    const DataFolder folder(save.Path());
    DesktopDevice device({});
    GameWindow window(QSize(540, 960));
    const Game game(folder, Settings(), device, window.Window(), {});

    double used = 0;
    QTimer::singleShot(UntilTheMusicPlays, [&] {
        window.Window().showMinimized();
        QTimer::singleShot(minimised, Qt::PreciseTimer, [&used, before = ProcessorMilliseconds()] {
            used = ProcessorMilliseconds() - before;
            QGuiApplication::exit();
        });
    });
    window.Run(engine::Loop());
    return {{"Processor use while minimised", "ms", used, static_cast<double>(minimised.count()), 0.01}};
}

}  // namespace tarvelon::bench
