/*
 * Holds the steps around a change of world: the interstitial, the switch, the wait for reward
 * popups, and texts. The two functions that switch do so inside the ad's callback, so they need no
 * task to stay alive. They keep references to the services, which must outlive the ad.
 */
#include "ui/popups/chapters/world_travel.h"

#include "ads/i_ads_service.h"
#include "core/events/i_event_data_provider.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/state/tarvelon_event_state.h"
#include "engine/numbers.h"
#include "engine/waits.h"
#include "ui/popups/cards/open_cards_chest_popup.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

Task<> ShowLocationChangeAd(IAdsService* adsService) {
    // The callback shares the flag, so it can still write to it if the waiting task is gone by
    // then.
    const auto isOver = std::make_shared<bool>(false);
    adsService->ShowInterstitial(LocationChangePlacement, [isOver](bool) { *isOver = true; });
    co_await WaitUntil([flag = isOver.get()] { return *flag; });
}

void SwitchWorldAfterAd(IAdsService& adsService, IGameStateDataProvider& game, int worldId,
                        std::function<void()> then) {
    // The ad's result is ignored: the switch happens whether it is true or false.
    adsService.ShowInterstitial(LocationChangePlacement, [&game, worldId, then = std::move(then)](bool) {
        game.SwitchToWorld(worldId);
        if (then) {
            then();
        }
    });
}

void EnterEventAfterAd(IAdsService& adsService, IGameStateDataProvider& game, IEventDataProvider& events) {
    adsService.ShowInterstitial(LocationChangePlacement, [&game, &events](bool) {
        if (const auto event = events.ActiveEventState()) {
            game.SwitchToWorld(event->EventWorldId);
        }
    });
}

Task<> WaitForRewardPopups(UIService* uiService) {
    co_await WaitWhile([uiService] {
        return uiService->Popups().IsOpened<RewardPopup>() || uiService->Popups().IsOpened<OpenCardsChestPopup>();
    });
}

std::string PercentText(float share) {
    // 0.999 gives 99.9, floored to 99%. The clamp turns 1.2 into 100% and -0.1 into 0%.
    return fmt::format("{}%", std::clamp(FloorToInt(share * 100), 0, 100));
}

std::string CampaignNameKey(int worldId) {
    return fmt::format("campaign_{}_name", worldId);
}

}  // namespace tarvelon
