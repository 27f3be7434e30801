/*
 * Measures a late game that the driver simulates in this process: its frames while the hero prays,
 * as popups open and as upgrades are bought, and its memory after long play. LateGame owns the
 * copied save and the simulation and times the frames, while the functions after it choose what to
 * tap. They let the game settle between measurements, so that one does not run into the next.
 * Times are held against the length of one frame, and memory against an earlier reading from the
 * same run.
 */
#include "bench/meters.h"
#include "bench/programs.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "driver/autoplay/keen_player.h"
#include "driver/items.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "view/templates.h"

namespace tarvelon::bench {
namespace {

constexpr double Day = 24 * 60 * 60;

/// Every button of the main screen that opens a popup. Those that this save does not show are passed over.
constexpr const char* PopupButtons[] = {
    "upgradesBtn",        "chaptersBtn",      "extraEpisodesBtn", "collectablesBtn",  "cardsCollectionsButton",
    "goalsBtn",           "shopButton",       "addButton",        "settingsBtn",      "holinessButton",
    "prayersHintBtn",     "angelGuardianBtn", "presentBtn",       "hollyWaterButton", "noAdsPassButton",
    "doubleTapIncomeBtn", "prayForAdsBtn",    "goldForAdsBtn",    "boosterForAdsBtn", "eventButton"};

/// The late save in the driver, at rest on the main screen, with frames as short as the window's.
class LateGame {
public:
    // The fixed seed makes repeated runs play alike. Settling and the first drawing are done here,
    // outside every measurement.
    explicit LateGame(const Setup& setup) : _save(setup), _world({.dataFolder = _save.Path(), .seed = 1}) {
        Settle(_player);
        Draw();
    }

    Simulation& World() { return _world; }
    Player& Hand() { return _player; }
    void Draw() { _world.Host().Screenshot(); }

    /// Runs `seconds` of frames and gives the time of each. `input` arrives at the start of the first.
    std::vector<double> TimeFrames(double seconds, bool isDrawn, std::function<void()> input = {}) {
        // Cut down to whole frames. Less than one frame gives an empty list, of which callers
        // could take neither a maximum nor an average.
        std::vector<double> times(static_cast<std::size_t>(seconds / FrameSeconds));
        for (double& time : times) {
            const Stopwatch watch;
            if (input) {
                // Emptying `input` as it is called delivers it once, and its cost falls into the
                // first frame's time.
                std::exchange(input, {})();
            }
            _world.Wait(FrameSeconds, FrameSeconds);
            if (isDrawn) {
                Draw();
            }
            time = watch.Milliseconds();
        }
        return times;
    }

    /// The slowest frame in the second after a tap; nothing when the item cannot be tapped.
    std::optional<double> TimeTap(QQuickItem* item) {
        const auto point = items::IsShown(item) ? items::ReachablePoint(*item) : std::nullopt;
        if (!point) {
            return std::nullopt;
        }
        // The press is held for 0.1 seconds. Its frames count as well, since a button may do its
        // work on the press or on the release.
        const auto pressed = TimeFrames(0.1, true, [&] { _world.Host().Press(*point); });
        const auto released = TimeFrames(1, true, [&] { _world.Host().Release(*point); });
        return std::max(std::ranges::max(pressed), std::ranges::max(released));
    }

    double TimePrayer(bool isDrawn) {
        const auto& world = screen::Service<ICurrentWorldDataProvider>();
        // Each prayer starts with full energy, whatever the one before has used up.
        _world.WaitUntil([&] { return world.CurrentEnergyPercent() >= 1; }, 120);
        Settle(_player);
        const QPointF point = screen::PointOnScene().value();
        // The press lasts through all the timed frames; the release comes after them and is not
        // measured.
        const auto times = TimeFrames(5, isDrawn, [&] { _world.Host().Press(point); });
        // Had the prayer ended early, idle frames would have mixed into the average.
        if (!world.InActiveState()) {
            throw StepFailure("the hero is not praying");
        }
        _world.Host().Release(point);
        return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
    }

private:
    // The order matters: the simulation works in the save's folder and the player acts on the
    // simulation, so each is made after what it uses and destroyed before it.
    RecentSave _save;
    Simulation _world;
    Player _player{_world};
};

/// Keeps the slowest of the taps that it is told of.
struct SlowestTap {
    void Note(std::string_view what, double milliseconds) {
        slowest = std::max(slowest.value_or(0), milliseconds);
        if (isVerbose) {
            fmt::print(stderr, "{:>50}{:8.1f} ms\n", what, milliseconds);
        }
    }

    // Throws when no tap was noted, so that a run in which nothing could be tapped does not pass
    // with a figure of 0.
    Row ToRow(std::string promise) const { return {std::move(promise), "ms", slowest.value(), FrameMilliseconds, 2}; }

    bool isVerbose = false;
    std::optional<double> slowest;
};

// `openings` is a copy that brings the verbose flag and gathers this row's taps.
Row TimeOpenings(LateGame& game, SlowestTap openings) {
    for (const char* button : PopupButtons) {
        // The window is looked for after the tap has been timed. A tap that leaves no window open
        // is not counted.
        if (const auto time = game.TimeTap(screen::Find(button)); time && screen::TopWindow()) {
            openings.Note(fmt::format("{}: {}", button, TypeName(*screen::TopWindow())), *time);
        }
        Settle(game.Hand());
        // Lets work left over from this popup finish in frames of its own instead of in the next
        // tap.
        game.TimeFrames(0.5, true);
    }
    return openings.ToRow("The slowest frame as a popup first opens");
}

Row TimePurchases(LateGame& game, SlowestTap purchases) {
    const auto levels = [] {
        return screen::Service<ICurrentWorldDataProvider>().CurrentWorldState().TotalUpgradesLevel();
    };
    // The absence comes first so that its income can pay for the upgrades.
    game.World().Away(Day);
    Settle(game.Hand());
    game.TimeTap(screen::Find("upgradesBtn"));
    for (int tab = 0; tab < 3; ++tab) {
        game.TimeTap(screen::Find(fmt::format("tabButtons[{}]", tab)));
        for (int row = 0; row < 3; ++row) {
            const int before = levels();
            const auto time = game.TimeTap(screen::Find(fmt::format("upgradeButton[{}]", row)));
            // Only a rise in the total level shows that the tap bought something; other taps would
            // time a frame without a purchase.
            if (time && levels() > before) {
                purchases.Note(fmt::format("upgrade {} of tab {}", row, tab), *time);
            }
        }
    }
    return purchases.ToRow("The slowest frame as an upgrade is bought");
}

void SwitchTo(LateGame& game, int worldId) {
    screen::Service<IGameStateDataProvider>().SwitchToWorld(worldId);
    Settle(game.Hand());
}

/// Goes round the campaigns and the episodes.
void SwitchWorlds(LateGame& game, int times) {
    const auto& state = screen::Service<IGameStateDataProvider>();
    const auto& worlds = screen::Service<TarvelonWorldDataProvider>().Registry().WorldModels;
    for (; times > 0; --times) {
        // Takes the next world in the registry and wraps round at its end: of 4 worlds, index 3
        // leads to (3 + 1) % 4 = 0.
        const auto current = std::ranges::find(worlds, state.CurrentWorldId(), &TarvelonWorldModel::WorldId);
        SwitchTo(game, worlds[(current - worlds.begin() + 1) % worlds.size()].WorldId);
    }
}

}  // namespace

Rows MeasurePraying(const Setup& setup) {
    LateGame game(setup);
    // Each prayer gives its average frame, and the lowest of five such averages counts. A quick
    // run makes do with one.
    const auto fastest = [&](bool isDrawn) {
        double time = game.TimePrayer(isDrawn);
        for (int again = setup.isQuick ? 0 : 4; again > 0; --again) {
            time = std::min(time, game.TimePrayer(isDrawn));
        }
        return time;
    };
    return {{"A frame while praying, without raster", "ms", fastest(false), FrameMilliseconds, 0.02},
            {"A frame while praying, with raster", "ms", fastest(true), FrameMilliseconds, 0.3}};
}

Rows MeasurePopups(const Setup& setup) {
    LateGame game(setup);
    // The sale that greets every run would otherwise open in the middle of a measurement.
    game.World().Wait(10);
    // Whatever opened during the wait is dealt with here, and the drawn frames after it leave the
    // screen warm for the first tap.
    Settle(game.Hand());
    game.TimeFrames(3, true);
    // Braces evaluate from left to right, and this order is needed: TimePurchases opens the
    // upgrades popup, which would no longer be a first opening for TimeOpenings.
    return {TimeOpenings(game, {setup.isVerbose}), TimePurchases(game, {setup.isVerbose})};
}

/// Pictures are made only for frames that are drawn, so one is drawn every second.
Rows MeasureGrowth(const Setup& setup) {
    LateGame game(setup);
    // The subscription is held in a variable so that drawing goes on until the section returns.
    // `next` is kept between calls and moves one second past each drawing.
    const Subscription drawing = engine::Loop().FrameEnded.Subscribe([&game, next = 0.0]() mutable {
        if (engine::UnscaledTime() >= next) {
            next = engine::UnscaledTime() + 1;
            game.Draw();
        }
    });
    // Worlds differ in size, so both figures are taken in the same one.
    const int home = screen::Service<IGameStateDataProvider>().CurrentWorldId();
    // The early reading waits for these switches, so that what worlds load on first visits is less
    // likely to be taken for growth.
    SwitchWorlds(game, setup.isQuick ? 1 : 10);
    SwitchTo(game, home);
    const double early = ResidentMegabytes();

    // 19 rounds of 10, from 20 to 200, which with the 10 before make the 200 switches of the
    // promise. The returns to `home` are not counted.
    for (int switches = 20; switches <= 200 && !setup.isQuick; switches += 10) {
        SwitchWorlds(game, 10);
        if (setup.isVerbose) {
            fmt::print(stderr, "{:>41} switches{:8.1f} MB\n", switches, ResidentMegabytes());
        }
    }
    SwitchTo(game, home);
    const double end = engine::UnscaledTime() + (setup.isQuick ? 60 : Day);
    KeenPlayer(game.Hand()).PlayUntil([end] { return engine::UnscaledTime() >= end; });
    SwitchTo(game, home);
    // The early reading is the floor: from 400 MB, up to 420 MB would pass.
    return {{"Memory after 200 world switches and a day, against 10", "MB", ResidentMegabytes(), early, 1.05}};
}

}  // namespace tarvelon::bench
