/*
 * Tells what is on the screen, layer by layer: overlays, then popups, then screens, then the
 * canvas. Names are searched from the top layer down, so what covers something else is found
 * first. Everything is read from the current stage at each call, and the lists of screens and
 * popups are empty while there is no `UIService`.
 */
#include "driver/screen.h"

#include <algorithm>

#include "core/cutscenes/i_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "driver/items.h"
#include "ui/main_screen/main_screen_ui_controller.h"
#include "ui_framework/windows/ui_service.h"
#include "view/templates.h"
#include "view/widgets/button.h"

namespace tarvelon::screen {
namespace {

using Items = std::vector<QQuickItem*>;

UIService* Ui() {
    return Stage::Current().Services().TryResolve<UIService>();
}

Items WindowsOf(const BaseWindowsController& stack) {
    return {stack.Windows().begin(), stack.Windows().end()};
}

// Uses the service without a check, so `IsReady` asks for it first.
bool IsMainScreenAtRest() {
    const auto* mainScreen = Ui()->Screens().Get<MainScreenUIController>();
    return mainScreen && !mainScreen->IsHiddenOrInTransition();
}

// Lying inside the canvas is not enough: a press on a button or anywhere in a window would go to
// that and not to the scene.
bool IsPartOfScene(const QQuickItem* item) {
    return Stage::Current().Canvas()->isAncestorOf(item) && !qobject_cast<const Button*>(item) &&
           !qobject_cast<const BaseWindow*>(item) && !FindAbove<BaseWindow>(item);
}

}  // namespace

Items Screens() {
    return Ui() ? WindowsOf(Ui()->Screens()) : Items();
}

Items Popups() {
    return Ui() ? WindowsOf(Ui()->Popups()) : Items();
}

Items Overlays() {
    Items shown;
    std::ranges::copy_if(Stage::Current().Overlay()->childItems(), std::back_inserter(shown), &QQuickItem::isVisible);
    return shown;
}

QQuickItem* TopWindow() {
    for (const Items& layer : {Overlays(), Popups()}) {
        if (!layer.empty()) {
            return layer.back();
        }
    }
    return nullptr;
}

QQuickItem* Find(std::string_view name) {
    // Sought in the top window alone, so a window or screen beneath it is not closed by mistake.
    if (name == "close") {
        return TopWindow() ? items::Find({TopWindow()}, name) : nullptr;
    }
    Items scopes;
    for (const Items& layer : {Overlays(), Popups(), Screens(), Items{Stage::Current().Canvas()}}) {
        // Each layer is added from its last item to its first. With popups A and B over a screen
        // S, the order is B, A, S, canvas.
        scopes.insert(scopes.end(), layer.rbegin(), layer.rend());
    }
    return items::Find(scopes, name);
}

bool IsReady() {
    // Comes first because the checks below need the services to be there.
    if (!Ui() || TopWindow()) {
        return false;
    }
    const auto& world = Service<ICurrentWorldDataProvider>();
    return IsMainScreenAtRest() && world.CanInteract() && !world.HasAbsenceIncome() &&
           !Service<IGameStateDataProvider>().IsProcessingPaused() &&
           !Service<ICutscenesService>().IsCutSceneRunningOrLoading();
}

std::optional<QPointF> PointOnScene() {
    const QQuickItem& canvas = *Stage::Current().Canvas();
    // Tried in this order until one is free: on a canvas of 1000 by 2000 the first is (500, 1680).
    // A point where nothing takes a press counts as scene too.
    for (const QPointF share : {QPointF(0.5, 0.84), QPointF(0.35, 0.55), QPointF(0.65, 0.55), QPointF(0.5, 0.4)}) {
        const QPointF point = canvas.mapToScene({canvas.width() * share.x(), canvas.height() * share.y()});
        if (const Items hits = HitTest(point); hits.empty() || IsPartOfScene(hits.front())) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace tarvelon::screen
