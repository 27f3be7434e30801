/*
 * Collects the evidence that conditions and reports draw on. Log lines arrive through a
 * subscription made in the constructor, and windows are noted at the end of each frame and when a
 * popup opens. `State` combines these with figures asked of the game's services at that moment, so
 * it needs a stage on which they are bound; `Mark` keeps the numbers among them for later
 * comparison.
 */
#include "driver/witness.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/clock/i_time_provider.h"
#include "core/shop/i_shop_service.h"
#include "core/shop/i_wallet.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "driver/items.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "engine/engine.h"
#include "engine/enum_names.h"
#include "engine/lookup.h"
#include "ui_framework/windows/ui_service.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

std::vector<std::string> TypeNames(const std::vector<QQuickItem*>& windows) {
    std::vector<std::string> names;
    names.reserve(windows.size());
    for (const QQuickItem* window : windows) {
        names.push_back(TypeName(*window));
    }
    return names;
}

}  // namespace

Witness::Witness(bool isVerbose) : _isVerbose(isVerbose) {
    _subscriptions += log::Written().Subscribe(this, &Witness::OnLogged);
}

void Witness::WatchWindows() {
    _subscriptions += engine::Loop().FrameEnded.Subscribe(this, &Witness::NoteWindows);
}

bool Witness::HasLogged(std::string_view text) const {
    return _log.find(text) != std::string::npos;
}

void Witness::Mark() {
    // Held in a variable because `items()` only refers to the object: a temporary would be gone
    // before the loop body ran.
    const auto state = State();
    for (const auto& [figure, value] : state.items()) {
        // Leaves out "ready", the ids that are text, and the lists of windows. A second mark
        // overwrites the first.
        if (value.is_number()) {
            _marked[figure] = value;
        }
    }
}

double Witness::Marked(const std::string& figure) const {
    if (!_marked.contains(figure)) {
        throw StepFailure("{} was never marked", figure);
    }
    return _marked.at(figure);
}

void Witness::OnLogged(log::Level level, std::string_view line) {
    _log.append(line).push_back('\n');
    // Adds 1 or 0, as the comparison is a bool.
    _errors += level == log::Level::Error;
    _warnings += level == log::Level::Warning;
    if (_isVerbose || level == log::Level::Error) {
        // Not fmt::print, which throws into the game when the disk is full.
        std::fputs(fmt::format("{}: {}\n", EnumName(level), line).c_str(), stderr);
    }
}

// Openings are listened for, since a popup may close again within its frame. Each scene has stacks of its own.
void Witness::NoteWindows() {
    const UIService* ui = Stage::Current().Services().TryResolve<UIService>();
    // Stores the present canvas while comparing it with the last. A different one means a new
    // scene, whose popups need a subscription of their own in place of the old. The `QPointer`
    // turns null when its canvas is destroyed, so a new canvas at the same address still counts as
    // new.
    if (ui && std::exchange(_watchedCanvas, ui->Canvas()) != ui->Canvas()) {
        _openings = ui->Popups().WindowOpened.Subscribe(this, &Witness::NoteWindow);
    }
    // Polling finds the screens, and popups that were already open when the subscription was made.
    // Overlays are not noted.
    for (const auto& layer : {screen::Screens(), screen::Popups()}) {
        std::ranges::for_each(layer, std::bind_front(&Witness::NoteWindow, this));
    }
}

void Witness::NoteWindow(const QQuickItem* window) {
    // Kept by type name in order of first sight; a window opened twice is listed once.
    if (std::string name = TypeName(*window); !Contains(_windowsSeen, name)) {
        _windowsSeen.push_back(std::move(name));
    }
}

nlohmann::ordered_json Witness::State() const {
    const auto& world = screen::Service<ICurrentWorldDataProvider>();
    return {
        {"world", world.CurrentWorldId()},
        {"chapter", world.CurrentChapterId()},
        {"levels", world.CurrentWorldState().TotalUpgradesLevel()},
        {"balance", world.CurrentIncome()},
        {"income_per_second", world.IncomePerSecond()},
        {"energy", world.CurrentEnergyPercent()},
        {"gold", screen::Service<IShopService>().Wallet().CurrentGold()},
        {"clock", screen::Service<ITimeProvider>().TotalSeconds()},
        {"seconds", engine::UnscaledTime()},
        {"ready", screen::IsReady()},
        {"popups", TypeNames(screen::Popups())},
        {"overlays", TypeNames(screen::Overlays())},
        {"windows_seen", _windowsSeen},
        {"errors", _errors},
        {"warnings", _warnings},
    };
}

}  // namespace tarvelon
