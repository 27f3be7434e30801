/*
 * Performs a given number of random actions through the player and the simulated device. Each
 * action draws a habit by weight and then its details, all from the one `Random` passed in, so the
 * order of the draws decides the course of a run. Targets are the shown pointer areas of the top
 * window, or of the canvas when no window is open.
 */
#include "driver/monkey.h"

#include <cmath>

#include "driver/items.h"
#include "driver/screen.h"
#include "view/templates.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon {
namespace {

constexpr double LongestPressSeconds = 2;
constexpr double LongestWaitSeconds = 1.5;
constexpr double LongestAbsenceSeconds = 3 * 24 * 3600;

/// Waiting is most of the monkey's time, and a slow device has such frames too.
constexpr double WaitingFrameSeconds = 0.2;

class Monkey {
public:
    Monkey(Player& player, Random& chance) : _player(player), _world(player.World()), _chance(chance) {}

    void Act() {
        // The weights add up to 100, so each roll from 0 to 99 ends in a habit. A roll of 75
        // becomes 13 after the first, 3 after the second and -5 after the third, which is a drag.
        constexpr struct {
            int percent;
            void (Monkey::*act)();
        } Habits[] = {{62, &Monkey::TapControl},  {10, &Monkey::TapAnywhere}, {8, &Monkey::Drag},
                      {6, &Monkey::Hold},         {11, &Monkey::Wait},        {1, &Monkey::Leave},
                      {2, &Monkey::ChangeNetwork}};
        int roll = _chance.Range(0, 100);
        for (const auto& [percent, act] : Habits) {
            if ((roll -= percent) < 0) {
                return (this->*act)();
            }
        }
    }

private:
    void TapControl() { _player.TapAt(OnAControl()); }
    void TapAnywhere() { _player.TapAt(Anywhere()); }
    void Wait() { _world.Wait(_chance.Range(0.0, LongestWaitSeconds), WaitingFrameSeconds); }
    // The exponent spreads absences over all magnitudes: 0 gives one second, 0.5 about 509
    // seconds, and a value near 1 almost three days.
    void Leave() { _world.Away(std::pow(LongestAbsenceSeconds, _chance.Value())); }
    void ChangeNetwork() { _world.Device().SetReachable(_chance.Range(0, 3) > 0); }

    void Drag() {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and the two draws could change places.
        const QPointF from = OnAControl();
        _player.DragBetween(from, OnAControl());
    }

    void Hold() {
        const QPointF point = OnAControl();
        _world.Host().Press(point);
        _world.Wait(_chance.Range(0.0, LongestPressSeconds), WaitingFrameSeconds);
        _world.Host().Release(point);
        _world.Frame();
    }

    QPointF Anywhere() {
        const QSizeF size = _world.Host().Window().size();
        // Braces evaluate from left to right, so the width is always drawn first.
        return {_chance.Range(0.0, size.width()), _chance.Range(0.0, size.height())};
    }

    QPointF OnAControl() {
        QQuickItem* const window = screen::TopWindow();
        auto controls = FindAll<PointerArea>(window ? window : Stage::Current().Canvas());
        std::erase_if(controls, std::not_fn(items::IsShown));
        // The centre is not tested for reach, so whatever lies over the control gets the press.
        return controls.empty() ? Anywhere()
                                : items::CentreOf(*controls[_chance.Range(0, static_cast<int>(controls.size()))]);
    }

    Player& _player;
    Simulation& _world;
    Random& _chance;
};

}  // namespace

void PlayAsMonkey(Player& player, Random& chance, std::int64_t actions) {
    VirtualDevice& device = player.World().Device();
    const bool wasReachable = device.IsInternetReachable();
    for (Monkey monkey(player, chance); actions > 0; --actions) {
        monkey.Act();
    }
    device.SetReachable(wasReachable);
}

}  // namespace tarvelon
