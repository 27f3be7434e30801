#pragma once

#include <gmock/gmock.h>

#include "driver/screen.h"
#include "driver/steps.h"
#include "support/scratch_folder.h"
#include "support/test_application.h"

namespace tarvelon {

/// The whole game under the driver, for what a journey cannot arrange or see: servers, services and files.
struct PlayedGame : testing::Test {
    /// Starts the game, or starts it again on the same data folder.
    void Start(bool isDeveloperBuild = false) {
        steps.reset();
        game.reset();
        steps.emplace(game.emplace(Simulation::Setup{
                          .dataFolder = data.Path(), .settings = settings, .isDeveloperBuild = isDeveloperBuild}),
                      witness, 0);
    }

    void Play(std::string_view script) {
        for (const ScriptLine& line : SplitScript(script)) {
            ASSERT_NO_THROW(steps->Run(Words(line.text))) << line.text;
        }
    }

    TestApplication application;
    ScratchFolder data;
    Settings settings;
    Witness witness{false};
    std::optional<Simulation> game;
    std::optional<Steps> steps;
};

}  // namespace tarvelon
