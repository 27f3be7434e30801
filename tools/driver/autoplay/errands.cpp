/*
 * Does a player's chores by tapping buttons found by name, and asks the game's services beforehand
 * whether a chore is worth starting. Names are looked up in the top window, so the order of taps
 * matters: each window has to be open before a button inside it can be found. The public errands
 * answer with a bool that lets the caller stop at the first one that did something. The upgrade
 * list behind the shopping also tells the keen player when a visit may end.
 */
#include "driver/autoplay/errands.h"

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/goals/i_world_goals_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "driver/items.h"
#include "driver/screen.h"
#include "ui/popups/chapters/level_carousel.h"
#include "ui/popups/upgrades/base_upgrade_ui_controller.h"
#include "view/templates.h"

namespace tarvelon::errands {
namespace {

using Upgrade = const TarvelonUpgradeInfo*;

constexpr double PopupSeconds = 0.6;
constexpr double DownloadSeconds = 60;

ICurrentWorldDataProvider& World() {
    return screen::Service<ICurrentWorldDataProvider>();
}

/// Taps the first of that name that takes a tap, in the top window or, without one, on the main screen.
bool TapAny(Player& player, std::string_view name) {
    const std::vector<QQuickItem*> screens = screen::Screens();
    QQuickItem* const window = screen::TopWindow() ? screen::TopWindow() : screens.front();
    const auto named = items::Named(*window, name);
    const auto usable = std::ranges::find_if(
        named, [](QQuickItem* item) { return items::IsShown(item) && item->property("interactable").toBool(); });
    return usable != named.end() && player.TryTap(*usable);
}

// Waits only after a tap that was taken, so that the next lookup meets the window that the tap
// brought up. A button that is missing or takes no tap costs no game time.
bool Open(Player& player, std::string_view button) {
    if (!TapAny(player, button)) {
        return false;
    }
    player.World().Wait(PopupSeconds);
    return true;
}

/// An offer that turns out not to be free is refused, or it would stay.
bool OpenAndTake(Player& player, std::string_view button, std::string_view take) {
    const bool isOpened = Open(player, button);
    if (isOpened && !TapAny(player, take)) {
        TapAny(player, "refuseButton");
    }
    // Tells whether the window opened, not whether the gift was taken: a refused offer still
    // counts as something done.
    return isOpened;
}

// Goes through the levels from 1 up to and including the current one, and stops at the first
// reward that is unlocked.
bool HasHolinessReward() {
    for (int level = 1; level <= World().CurrentCharacterLevel(); ++level) {
        if (World().GetCharacterRewardState(level) == RewardState::Unlocked) {
            return true;
        }
    }
    return false;
}

// Collects addresses into the world model instead of copies, because `Buy` recognises the row of
// an upgrade by its address. The list must not outlive the model.
std::vector<Upgrade> CurrentUpgrades() {
    std::vector<Upgrade> upgrades;
    for (const auto& set : World().CurrentWorldModel().UpgradesInChapter(World().CurrentChapterId())) {
        for (const TarvelonUpgradeInfo& upgrade : set) {
            upgrades.push_back(&upgrade);
        }
    }
    return upgrades;
}

// Asks for the level after the present one: at level 3 this is the price of level 4. The level is
// read anew on each call, so the result moves on after a purchase.
double NextPrice(Upgrade upgrade) {
    return upgrade->GetPurchasePrice(World().GetUpgradeLevel(upgrade->Id) + 1, World().FinalSceneUpgradesCostFactor());
}

// The list is sorted by price, so when its front is too dear, so is the rest. The comparison is
// strict: with an income of 100, an upgrade at 100 is not bought yet.
Upgrade CheapestAffordable() {
    const auto onSale = UpgradesOnSale();
    return !onSale.empty() && NextPrice(onSale.front()) < World().CurrentIncome() ? onSale.front() : nullptr;
}

bool Buy(Player& player, const TarvelonUpgradeInfo& upgrade) {
    // The tab of the upgrade's type has to be in front first, since the search below takes only
    // visible rows.
    TapAny(player, fmt::format("tabButtons[{}]", static_cast<int>(upgrade.Type)));
    QQuickItem* const window = screen::TopWindow();
    const auto rows = window ? FindAll<BaseUpgradeUIController>(window) : std::vector<BaseUpgradeUIController*>();
    const auto row =
        std::ranges::find_if(rows, [&](auto* each) { return each->isVisible() && &each->Model() == &upgrade; });
    // Has to be read before the tap, for the comparison afterwards.
    const double price = NextPrice(&upgrade);
    const bool isTapped = row != rows.end() && player.TryTap((*row)->UpgradeButton());
    // A purchase is known by its effect: the next level has another price, or the level bought is
    // on its way with a delay. A tap that changed neither gives false, which ends the loop in
    // `Shop`.
    return isTapped && (NextPrice(&upgrade) != price || World().GetUpgradeDelayLeft(upgrade.Id) > 0);
}

void TurnToPage(Player& player, int page) {
    for (bool isTurning = true; isTurning && screen::TopWindow();) {
        const auto* pages = Find<LevelCarousel>(screen::TopWindow());
        // Measured afresh on every round: from page 1 to page 3 it goes 2, 1, 0 and stops. Without
        // a carousel it is 0, which ends the loop as well.
        const int ahead = pages ? page - pages->SelectedChapterIndex() : 0;
        isTurning = ahead != 0 && Open(player, ahead > 0 ? "nextChapterButton" : "prevChapterButton");
    }
}

bool IsUnfinished(const TarvelonWorldModel& world) {
    return !screen::Service<TarvelonWorldDataProvider>().GetWorldData(world.WorldId, false)->IsFinishRewardGathered();
}

void WaitForDownload(Player& player, std::string_view bar) {
    // Holds at once when no bar is shown, so a world that needs no download costs no long wait.
    player.World().WaitUntil([bar] { return !items::IsShown(screen::Find(bar)); }, DownloadSeconds);
}

/// As the chapters popup does, the first open campaign that is not finished: the next one, or an earlier one that the
/// player began again.
bool StartUnfinishedCampaign(Player& player) {
    auto& worlds = screen::Service<TarvelonWorldDataProvider>();
    const auto& campaigns = worlds.Registry().AvailableCampaignWorldsIds();
    // The position found here also picks the tab below: the third campaign in the list has
    // `campaignUIButtons[2]`.
    const auto next = std::ranges::find_if(campaigns, [&worlds](int worldId) {
        return worlds.IsWorldUnlocked(worldId) && IsUnfinished(*worlds.Registry().GetWorldModel(worldId));
    });
    if (next == campaigns.end() || !Open(player, "chaptersBtn")) {
        return false;
    }
    // Where the campaigns are not listed together, each has a tab.
    Open(player, fmt::format("campaignUIButtons[{}]", next - campaigns.begin()));
    WaitForDownload(player, "downloadBlockRoot");
    return Open(player, "playCampaignButton");
}

bool VisitUnfinishedEpisode(Player& player) {
    int page = 0;
    for (const TarvelonWorldModel& world : screen::Service<TarvelonWorldDataProvider>().Registry().WorldModels) {
        if (world.IsExtraWorld() && IsUnfinished(world)) {
            Open(player, "extraEpisodesBtn");
            TurnToPage(player, page);
            Open(player, "unlockEpisodeButton");
            WaitForDownload(player, "downloadingProgressRoot");
            // The steps before may find nothing to tap without stopping the errand; the play
            // button alone decides the result.
            return Open(player, "playEpisodeButton");
        }
        // Finished episodes count as pages too, while campaigns do not. After a campaign and one
        // finished episode, the next episode is on page 1.
        page += world.IsExtraWorld() ? 1 : 0;
    }
    return false;
}

}  // namespace

bool Gather(Player& player) {
    const auto& bonuses = screen::Service<IWorldBonusesService>();
    const bool hasGoal = screen::Service<IWorldGoalsService>().FulfilledGoalsCount() > 0;
    // The chain stops at the first success, so one call takes at most one gift. The checks in
    // front of the last three keep their windows shut while there is nothing to take.
    return TapAny(player, "QuickTimeBonusUIController.button") || OpenAndTake(player, "presentBtn", "getButton") ||
           OpenAndTake(player, "heavenlyPrayersBtn", "getButton") ||
           (bonuses.IsAngelGuardianAvailableToGather() && OpenAndTake(player, "angelGuardianBtn", "getButton")) ||
           (hasGoal && OpenAndTake(player, "goalsBtn", "gatherButton")) ||
           (HasHolinessReward() && OpenAndTake(player, "holinessButton", "gatherRewardButton"));
}

bool Shop(Player& player) {
    if (!CheapestAffordable() || !Open(player, "upgradesBtn")) {
        return false;
    }
    TapAny(player, "maxBuyModeBtn");
    // The choice is made again after each purchase, because buying changes the income, the price
    // of the next level and possibly its delay.
    while (CheapestAffordable() && Buy(player, *CheapestAffordable())) {
    }
    return true;
}

bool Travel(Player& player) {
    if (World().CanUnlockNextChapter() && Open(player, "chaptersBtn")) {
        return Open(player, "unlockEpisodeButton") || Open(player, "speedUpMovingButton") ||
               Open(player, "playCampaignButton");
    }
    // Leaving this world waits until its finish reward has been gathered, and campaigns go before
    // episodes.
    return World().CurrentWorldState().IsFinishRewardGathared &&
           (StartUnfinishedCampaign(player) || VisitUnfinishedEpisode(player));
}

bool GoHome(Player& player) {
    return OpenAndTake(player, "extraEpisodesBackBtn", "yesButton");
}

std::vector<Upgrade> UpgradesOnSale() {
    auto upgrades = CurrentUpgrades();
    std::erase_if(upgrades, [](Upgrade upgrade) {
        const int level = World().GetUpgradeLevel(upgrade->Id);
        return level >= upgrade->MaxLevel || World().IsNextLevelUpgradeBlocked(*upgrade, level) ||
               World().GetUpgradeDelayLeft(upgrade->Id) > 0;
    });
    // Stable, so that upgrades of equal price keep the order of the chapter.
    std::ranges::stable_sort(upgrades, {}, NextPrice);
    return upgrades;
}

double SecondsToNextArrival() {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Upgrade upgrade : CurrentUpgrades()) {
        const double left = World().GetUpgradeDelayLeft(upgrade->Id);
        // A delay of 0 means that nothing is on its way, and must not win the minimum: of 0, 40
        // and 15 the result is 15.
        soonest = left > 0 ? std::min(soonest, left) : soonest;
    }
    return soonest;
}

}  // namespace tarvelon::errands
