#pragma once

#include "core/cutscenes/i_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "ui/counters/base_data_ui_controller.h"
#include "ui/main_screen/fading_screen.h"
#include "ui_framework/windows/base_windows_controller.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// One concern of the main screen: a few of its buttons, and the flows that belong to them. It lives as long as the
/// screen, and goes on listening while the screen is faded out.
class HudSection : public BaseDataUIController {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(BaseDataUIController)

public:
    void Construct(UIService& uiService, IGameStateDataProvider& gameState, ICutscenesService& cutscenesService);

    /// Shows everything anew from the services: at the start, after a pause, and in a new chapter or world.
    virtual void Refresh() {}

protected:
    BaseWindowsController& Popups() const { return _uiService->Popups(); }
    bool IsInputBlocked() const { return _screen->InputBlocked(); }
    /// Waits until no popup is open and no cut-scene is on or coming.
    Task<> WaitForClearScreen();

    /// Has a click run `action` unless input is blocked.
    void Bind(Button* button, std::function<void()> action);

    template <class Popup>
    void BindPopup(Button* button) {
        Bind(button, [this] { Popups().Show<Popup>(); });
    }

    /// Has a click open a `Popup` and call `init` on it with `arguments`.
    template <class Popup, class Result, class... Parameters, class... Arguments>
    void BindPopup(Button* button, Result (Popup::*init)(Parameters...), Arguments... arguments) {
        Bind(button, [=, this] { (Popups().Show<Popup>()->*init)(arguments...); });
    }

    /// Preloads a `Popup` in the background, then calls `prepare` on it if that is given.
    template <class Popup>
    void Preload(void (Popup::*prepare)() = nullptr) {
        _tasks.Start(PreloadAndPrepare<Popup>(prepare));
    }

    /// Calls `handler` whenever a `Popup` has closed.
    template <class Popup>
    void OnClosed(std::function<void()> handler) {
        _subscriptions += Popups().WindowClosed.Subscribe([handler = std::move(handler)](BaseWindow* window) {
            if (qobject_cast<Popup*>(window)) {
                handler();
            }
        });
    }

    /// Shows a bubble with `count` in it, unless that is 0.
    static void ShowCount(QQuickItem* bubble, Label* text, int count);

    FadingScreen* _screen = nullptr;
    IGameStateDataProvider* _gameState = nullptr;
    ICutscenesService* _cutscenesService = nullptr;

private:
    template <class Popup>
    Task<> PreloadAndPrepare(void (Popup::*prepare)()) {
        Popup* popup = co_await Popups().Preload<Popup>();
        if (prepare) {
            (popup->*prepare)();
        }
    }

    UIService* _uiService = nullptr;
};

}  // namespace tarvelon
