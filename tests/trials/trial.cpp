/*
 * Runs the game on a data folder and reaches saves by playing to them. Start builds the simulation
 * and the script runner from setup, and Stop hands the device clock back to setup, so the next run
 * goes on from that time. SaveAt buys out and leaves chapter after chapter until the wanted place
 * is reached. Emptying the folder stops the game first, so files are not pulled from under a
 * running game.
 */
#include "trials/trial.h"

#include <nlohmann/json.hpp>

#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/shop/i_shop_service.h"
#include "driver/step_failure.h"
#include "ui/popups/debug/upgrade_cheats.h"

namespace tarvelon {
namespace {

constexpr DateTime FirstStart = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);
constexpr int GoldOfAChapter = 50;

void WatchTheChaptersStory(ICurrentWorldDataProvider& world) {
    auto& cutscenes = screen::Service<TarvelonCutscenesService>();
    for (const CutSceneModel& cutScene : cutscenes.Registry().CutScenes) {
        const CutSceneRequirements& place = cutScene.Requirements;
        if (place.WorldId == world.CurrentWorldId() && place.ChapterIndex == world.CurrentChapterId()) {
            cutscenes.SetCutscenePlayed(cutScene.CutSceneId);
        }
    }
}

void LeaveChapter(ICurrentWorldDataProvider& world) {
    WatchTheChaptersStory(world);
    screen::Service<IShopService>().Wallet().TopUpGold(GoldOfAChapter);
    // A world is saved at most once a frame.
    engine::Loop().Step(0);
    // When no further chapter unlocks, the world is finished and its reward gathered before the
    // switch to the next world.
    if (!world.UnlockNextChapter()) {
        world.FinishCurrentWorldAndGatherReward();
        if (!screen::Service<IGameStateDataProvider>().SwitchToWorld(world.CurrentWorldModel().NextWorldId)) {
            throw StepFailure("the campaigns do not lead to that place");
        }
    }
}

}  // namespace

Trial::Trial() : setup{.dataFolder = data.Path(), .seed = form::Seed(), .clock = FirstStart} {
    setup.settings.consent_status = ConsentStatus::NotRequired;
}

void Trial::Start() {
    Stop();
    witness.emplace(false);
    steps.emplace(game.emplace(setup), *witness, setup.seed++);
}

void Trial::Stop() {
    if (game) {
        setup.clock = game->Device().TrueUtcNow();
    }
    // The steps were built on the game, so they go before it.
    steps.reset();
    game.reset();
}

void Trial::SaveAt(Place place) {
    EmptyDataFolder();
    Start();
    const auto isThere = [place] {
        // In a world of 5 chapters, -1 becomes 4, the last index. The count is that of the world
        // being played, which is the right one as soon as the worlds match.
        const int chapter = place.chapter + (place.chapter < 0 ? World().CurrentWorldModel().ChaptersCount() : 0);
        return World().CurrentWorldId() == place.world && World().CurrentChapterId() == chapter;
    };
    while (!isThere()) {
        BuyTheWholeChapter();
        LeaveChapter(World());
    }
    Stop();
}

void Trial::BuyTheWholeChapter() {
    cheats::MaxAllChapterUpgrades(World());
}

void Trial::Restore(const SavedGame& save) {
    EmptyDataFolder();
    save.WriteTo(data.Path());
}

void Trial::EmptyDataFolder() {
    Stop();
    remove_all(data.Path());
    create_directory(data.Path());
}

// Needs a started game. The first line that throws ends the script, and the failure names that
// line, the reason and the state of the witness.
testing::AssertionResult Trial::Plays(std::string_view script) {
    for (const ScriptLine& line : SplitScript(script)) {
        try {
            steps->Run(Words(line.text));
        } catch (const std::exception& failure) {
            return testing::AssertionFailure() << line.text << ": " << failure.what() << "\n" << witness->State();
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult Trial::GetsFurther() {
    return Plays("settle \n expect ready \n autoplay further");
}

}  // namespace tarvelon
