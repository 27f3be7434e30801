#pragma once

#include <gmock/gmock.h>

#include "core/worlds/i_current_world_data_provider.h"
#include "driver/screen.h"
#include "driver/steps.h"
#include "support/scratch_folder.h"
#include "support/test_application.h"
#include "trials/form.h"
#include "trials/saved_game.h"

namespace tarvelon {

/// The whole game on a real store, to be stopped, mistreated and started again.
class Trial : public testing::Test {
protected:
    /// The start of a chapter of a campaign. A negative chapter counts from the end.
    struct Place {
        int world = 0;
        int chapter = 0;
    };

    static constexpr Place Early{0, 0};
    static constexpr Place Middle{0, 4};
    static constexpr Place Late{21, -1};

    static constexpr double Minute = 60;
    static constexpr double Hour = 60 * Minute;
    static constexpr double Day = 24 * Hour;
    static constexpr double Year = 365 * Day;

    Trial();

    /// Starts the game on the data folder, with the clocks where the last run left them.
    void Start();
    /// Closes the game as a player does.
    void Stop();

    /// Leaves in an emptied data folder the save of a player who has come this far, made by the rules themselves.
    void SaveAt(Place place);
    /// Buys all that the running game's chapter holds. No cut-scene counts as played.
    static void BuyTheWholeChapter();

    /// Puts the data folder and the clocks back to a save that was taken earlier.
    void Restore(const SavedGame& save);
    SavedGame Saved() const { return SavedGame::In(data.Path()); }

    /// Fails at the first step that does.
    testing::AssertionResult Plays(std::string_view script);
    /// The main screen can be reached, and from it a keen player gets further.
    testing::AssertionResult GetsFurther();

    static ICurrentWorldDataProvider& World() { return screen::Service<ICurrentWorldDataProvider>(); }

    TestApplication application;
    ScratchFolder data;
    Simulation::Setup setup;
    Random chance{form::Seed()};
    std::optional<Witness> witness;
    std::optional<Simulation> game;
    std::optional<Steps> steps;

private:
    void EmptyDataFolder();
};

}  // namespace tarvelon
