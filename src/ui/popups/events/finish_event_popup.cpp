/*
 * Shows the place and prize of a finished event, then leads the player out of it. Init queues the
 * rewards as unopened and fills in the view. Closing runs the base handler and then
 * OpenPrizeAndLeave, which opens what is queued and, in an event world, waits for all popups to
 * close before it switches to the main world.
 */
#include "ui/popups/events/finish_event_popup.h"

#include <fmt/format.h>

#include "ads/i_ads_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/rewards/unopened_rewards.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "engine/waits.h"
#include "ui/popups/chapters/world_travel.h"
#include "ui/popups/events/medals.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {
namespace {

constexpr auto PlayerPlaceDescKey = "event_place";

}  // namespace

void FinishEventPopup::Construct(const TarvelonWorldModelsRegistry& modelsRegistry,
                                 ICurrentWorldDataProvider& dataProvider, IGameStateDataProvider& gameState,
                                 UnopenedRewards& unopened, IAdsService& adsService) {
    _modelsRegistry = &modelsRegistry;
    _dataProvider = &dataProvider;
    _gameState = &gameState;
    _unopened = &unopened;
    _adsService = &adsService;
}

FinishEventPopup* FinishEventPopup::Init(int eventWorldId, int playerPlace, const RewardSet& rewards) {
    // Each call adds the rewards again, so Init must run once per result.
    _unopened->Add(rewards.Rewards, "event", fmt::format("leaderboard_{}", playerPlace));
    // For an id without a model, the picture stays as it was.
    if (const TarvelonEventModel* event = _modelsRegistry->GetEventModel(eventWorldId)) {
        _eventGraphics->SetSource(event->PreviewReference);
    }
    _placeText->SetKey(PlayerPlaceDescKey, {std::to_string(playerPlace)});
    _placeValue->SetText(std::to_string(playerPlace));
    _medal->SetSource(MedalOf(playerPlace));
    // An empty prize hides the medal and the rewards, and the prompt to collect gives way to the
    // one to continue.
    _medal->setVisible(!rewards.IsEmpty());
    _rewardsRoot->setVisible(!rewards.IsEmpty());
    _tapToCollect->setVisible(!rewards.IsEmpty());
    _tapToContinue->setVisible(rewards.IsEmpty());
    RewardItemView::ShowAll(_rewards, rewards.Rewards);
    return this;
}

void FinishEventPopup::CloseButtonEventHandler() {
    // The exchange returns the old flag, so the first call passes and later ones do nothing until
    // OnEnable clears it. Without this, a double tap would start the task twice.
    if (!std::exchange(_isClosing, true)) {
        // Closes this popup before the task starts, as the task waits for the count of open popups
        // to reach zero.
        BasePopup::CloseButtonEventHandler();
        _tasks.Start(OpenPrizeAndLeave());
    }
}

Task<> FinishEventPopup::OpenPrizeAndLeave() {
    if (!_unopened->IsEmpty()) {
        _uiService->Popups().Show<RewardPopup>()->InitUnopened();
    }
    if (_dataProvider->IsEvent()) {
        // The reward popup shown above counts too, so the world does not change while a prize is
        // still being opened.
        co_await WaitWhile([this] { return _uiService->Popups().OpenedCount() > 0; });
        SwitchWorldAfterAd(*_adsService, *_gameState, _gameState->MainWorldId());
    }
}

}  // namespace tarvelon

#include "moc_finish_event_popup.cpp"
