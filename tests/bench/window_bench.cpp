#include <fmt/format.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include "bench/meters.h"
#include "bench/programs.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "driver/items.h"
#include "driver/screen.h"

namespace tarvelon::bench {
namespace {

using namespace std::chrono_literals;

/// The music has begun and the main screen has made its entrance; what greets the start has been closed.
constexpr auto SettledFor = 3s;
constexpr auto UntilTheMusicPlays = 8s;
constexpr auto LongestWait = 120s;
constexpr auto Glance = 250ms;
/// The prayer's light fades in over this, before it is measured.
constexpr auto PrayerStarts = 1s;
/// Less than this of a prayer would be measured by its first frames alone.
constexpr auto MeasuredPrayer = 2s;
constexpr const char* WaysOn[] = {"close", "accept_button", "allowButton", "nextButton", "getButton", "finishButton"};

void Mouse(QWindow& window, QPointF point, QEvent::Type type) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, point, window.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

/// Milliseconds since `timer` started.
std::chrono::milliseconds Since(const QElapsedTimer& timer) {
    return std::chrono::milliseconds(timer.elapsed());
}

/// Looks at the real window now and then, as a player would who closes what is in the way, then leaves the main
/// screen alone for `span` and then holds to pray for as long, or until the energy runs out and the prayer ends.
class Visit : public QObject {
public:
    Visit(QQuickWindow& window, std::chrono::milliseconds span) : _window(window), _span(span) {
        _glances.callOnTimeout(this, &Visit::Look);
        _glances.start(Glance);
        _sinceStart.start();
    }

    double Idle() const { return _idle; }
    double Praying() const { return _praying; }
    const std::string& Failure() const { return _failure; }

private:
    enum class Phase { Settling, Idle, Praying };

    void Look() {
        if (_phase == Phase::Settling && IsSettled()) {
            Begin(Phase::Idle);
        } else if (_phase == Phase::Settling && Since(_sinceStart) > LongestWait) {
            Fail("The main screen did not come to rest.");
        } else if (_phase == Phase::Idle && Since(_sincePhase) >= _span) {
            _idle = ProcessorMilliseconds() - _processor;
            _point = screen::PointOnScene().value_or(QPointF());
            Mouse(_window, _point, QEvent::MouseButtonPress);
            _phase = Phase::Praying;
            // Else the prayer would count as over at the next glance, having lasted the idle phase's time.
            _sincePhase.invalidate();
            QTimer::singleShot(PrayerStarts, this, [this] { Begin(Phase::Praying); });
        } else if (_phase == Phase::Praying && _sincePhase.isValid()) {
            LookAtThePrayer();
        }
    }

    /// A prayer lasts as long as the energy, which may be less than `span`: what it cost is then scaled to `span`.
    void LookAtThePrayer() {
        const bool isPraying = screen::Service<ICurrentWorldDataProvider>().InActiveState();
        const std::chrono::milliseconds prayed = Since(_sincePhase);
        if (isPraying && prayed < _span) {
            return;
        }
        Mouse(_window, _point, QEvent::MouseButtonRelease);
        if (prayed < MeasuredPrayer) {
            Fail(fmt::format("The prayer ended after {} ms.", prayed.count()));
            return;
        }
        if (prayed < _span) {
            fmt::print(stderr, "The prayer ended after {:.1f} s; what it cost is taken over that time.\n",
                       static_cast<double>(prayed.count()) / 1000);
        }
        _praying = (ProcessorMilliseconds() - _processor) * static_cast<double>(_span.count()) /
                   static_cast<double>(prayed.count());
        QGuiApplication::exit();
    }

    void Begin(Phase phase) {
        _phase = phase;
        _processor = ProcessorMilliseconds();
        _sincePhase.start();
    }

    void Fail(std::string failure) {
        _failure = std::move(failure);
        QGuiApplication::exit();
    }

    /// Closes a window that is in the way, and says whether the main screen has been at rest for a while.
    bool IsSettled() {
        if (!screen::IsReady() || Since(_sinceStart) < UntilTheMusicPlays) {
            if (QQuickItem* top = screen::TopWindow()) {
                Tap(*top);
            }
            _readySince.invalidate();
            return false;
        }
        if (!_readySince.isValid()) {
            _readySince.start();
        }
        return Since(_readySince) >= SettledFor;
    }

    void Tap(QQuickItem& top) {
        for (const char* name : WaysOn) {
            QQuickItem* item = items::Find({&top}, name);
            if (const auto point = items::IsShown(item) ? items::ReachablePoint(*item) : std::nullopt) {
                Mouse(_window, *point, QEvent::MouseButtonPress);
                Mouse(_window, *point, QEvent::MouseButtonRelease);
                return;
            }
        }
    }

    QQuickWindow& _window;
    std::chrono::milliseconds _span;
    QTimer _glances;
    QElapsedTimer _sinceStart;
    QElapsedTimer _readySince;
    QElapsedTimer _sincePhase;
    Phase _phase = Phase::Settling;
    QPointF _point;
    double _processor = 0;
    double _idle = 0;
    double _praying = 0;
    std::string _failure;
};

}  // namespace

/// The real program's window on the software renderer, where a frame that changes nothing is not drawn.
Rows MeasureWindow(const Setup& setup) {
    const std::chrono::milliseconds span = setup.isQuick ? 3s : 30s;
    WindowedGame played(setup);
    const Visit visit(played.window.Window(), span);
    played.window.Run(engine::Loop());
    // Three seconds of a quick look can be cut across by whatever comes up in them, a hint or a popup, so only
    // a whole visit that cannot be measured fails the benchmark.
    if (!visit.Failure().empty() && setup.isQuick) {
        fmt::print(stderr, "The window was not measured: {}\n", visit.Failure());
        return {};
    }
    if (!visit.Failure().empty()) {
        throw std::runtime_error(visit.Failure());
    }
    const auto floor = static_cast<double>(span.count());
    return {{"Processor time left alone on the main screen, in a window", "ms", visit.Idle(), floor, 0.05},
            {"Processor time holding to pray, in a window", "ms", visit.Praying(), floor, 0.2}};
}

}  // namespace tarvelon::bench
