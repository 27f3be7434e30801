#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "support/played_game.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

/// The whole game, with short cuts through the world being played.
struct PlayedWorld : PlayedGame {
    static ICurrentWorldDataProvider& World() { return screen::Service<ICurrentWorldDataProvider>(); }

    static void BuyWholeChapter() {
        const int chapter = World().CurrentChapterId();
        for (const auto& upgrades : World().CurrentWorldModel().UpgradesInChapter(chapter)) {
            for (const auto& upgrade : upgrades) {
                World().SetUpgradeLevel(upgrade.Id, upgrade.GetChapterRange(chapter).end, true);
            }
        }
    }

    /// Buys everything, and taps through all that follows until a `popup` is up.
    void FinishWorldUntil(std::string_view popup) {
        const int lastChapter = World().CurrentWorldModel().ChaptersCount() - 1;
        World().JumpToChapter(lastChapter);
        Play("settle");
        BuyWholeChapter();
        Player player(*game);
        for (int turn = 0; turn < 200 && !screen::Service<UIService>().Popups().IsOpened(popup); ++turn) {
            player.TryTap(screen::Find("nextButton")) || player.TryTap(screen::Find("close"));
            game->Wait(0.5);
        }
    }
};

}  // namespace tarvelon
