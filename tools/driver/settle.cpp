/*
 * Brings the game to rest by tapping away what covers it. `Settle` watches for a moment when the
 * game is not ready; each such moment leads to one step of a `WayClearer`, which picks a bolder
 * tap the longer the same window stays on top.
 */
#include "driver/settle.h"

#include <algorithm>

#include "driver/items.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "view/templates.h"
#include "view/widgets/button.h"

namespace tarvelon {
namespace {

constexpr double LongestSeconds = 600;
constexpr double SecondsBetweenTaps = 0.3;
/// One window often follows another after a short breath.
constexpr double SecondsOfCalm = 1;
constexpr int PoliteTries = 20;

/// The controls that lead on and cost nothing, the likeliest first.
constexpr const char* WaysOn[] = {"accept_button", "allowButton", "close", "nextButton", "getButton", "finishButton"};

bool TapWayOn(Player& player, QQuickItem& window) {
    // Stops at the first tap that succeeds, so the order of the names decides.
    return std::ranges::any_of(WaysOn, [&](const char* name) { return player.TryTap(items::Find({&window}, name)); });
}

void TapAnyButton(Player& player, QQuickItem& window, int turn) {
    auto buttons = FindAll<Button>(&window);
    std::erase_if(buttons, [](Button* button) { return !button->Interactable() || !items::IsShown(button); });
    if (!buttons.empty()) {
        player.TryTap(buttons[turn % buttons.size()]);
    }
}

/// Tries the polite ways first, and with a window that stays, its buttons in turn.
void TapThrough(Player& player, QQuickItem& window, int tries) {
    if (items::IsShown(items::Find({&window}, "adCountdown"))) {
        return;
    }
    // Tries up to 20 are polite; after that the even ones go round the buttons: try 22 gives turn
    // 11, which among three buttons is index 2, try 24 gives index 0.
    if (tries > PoliteTries && tries % 2 == 0) {
        TapAnyButton(player, window, tries / 2);
    } else if (!TapWayOn(player, window)) {
        const QPointF backdrop = Stage::Current().Canvas()->mapToScene({8, Stage::Current().Canvas()->height() - 8});
        player.TapAt(backdrop);
    }
}

}  // namespace

void WayClearer::TakeOneStep() {
    _player.World().Wait(SecondsBetweenTaps);
    QQuickItem* const window = screen::TopWindow();
    // Stores the new window while comparing it with the last one; another window starts again at
    // 0.
    _tries = std::exchange(_lastWindow, window) == window ? _tries + 1 : 0;
    if (window) {
        TapThrough(_player, *window, _tries);
    }
}

void Settle(Player& player) {
    const double deadline = engine::UnscaledTime() + LongestSeconds;
    // The condition is turned round: true means that the game was not ready at some frame, so
    // another step is due, and a full second of readiness ends the loop.
    for (WayClearer way(player); player.World().WaitUntil(std::not_fn(screen::IsReady), SecondsOfCalm);) {
        if (engine::UnscaledTime() > deadline) {
            const QQuickItem* const window = screen::TopWindow();
            throw StepFailure("the game does not become ready; in the way is {}",
                              window ? TypeName(*window) : "no window");
        }
        way.TakeOneStep();
    }
}

}  // namespace tarvelon
