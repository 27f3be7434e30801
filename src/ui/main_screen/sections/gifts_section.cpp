/*
 * Keeps four gift buttons in step with the bonuses service and opens popups for the rewards it
 * announces. Refresh reads the present availability, while the subscriptions made in Awake carry
 * the later changes. When the screen reports an arrival, rewards left unopened are offered again.
 * Construct must run before either, since both use the service directly.
 */
#include "ui/main_screen/sections/gifts_section.h"

#include "ui/main_screen/fading_screen.h"
#include "ui/popups/bonuses/present_popup.h"
#include "ui/popups/bonuses/watch_ad_for_gold_popup.h"
#include "ui/popups/bonuses/watch_ad_for_popup.h"
#include "ui/popups/rewards/reward_popup.h"
#include "ui/popups/wheel/watch_ad_for_booster_popup.h"

namespace tarvelon {

void GiftsSection::Construct(IWorldBonusesService& bonusesService, UnopenedRewards& unopened) {
    _bonusesService = &bonusesService;
    _unopened = &unopened;
}

void GiftsSection::Refresh() {
    _presentBtn->setVisible(_bonusesService->IsPresetBonusAvailable());
    _prayForAdsBtn->setVisible(_bonusesService->IsAdIncomeBonusAvailable());
    _goldForAdsBtn->setVisible(_bonusesService->IsAdGoldBonusAvailable());
    _boosterForAdsBtn->setVisible(_bonusesService->IsAdBoosterBonusAvailable());
}

void GiftsSection::Awake() {
    BindPopup<PresentPopup>(_presentBtn);
    // This popup is opened through InitBonusIncome, while the other three gifts need no setup
    // call.
    BindPopup(_prayForAdsBtn, &WatchADForPopup::InitBonusIncome);
    BindPopup<WatchADForGoldPopup>(_goldForAdsBtn);
    BindPopup<WatchADForBoosterPopup>(_boosterForAdsBtn);

    ShowWhile(_bonusesService->PresentAvailableChanged, _presentBtn);
    ShowWhile(_bonusesService->ADIncomeBonusAvailableChanged, _prayForAdsBtn);
    ShowWhile(_bonusesService->ADGoldBonusAvailableChanged, _goldForAdsBtn);
    ShowWhile(_bonusesService->ADBoosterBonusAvailableChanged, _boosterForAdsBtn);

    _subscriptions += _bonusesService->RewardGathered.Subscribe(_screen, &FadingScreen::ShowReward);
    _subscriptions += _bonusesService->RewardsSetGathered.Subscribe(this, &GiftsSection::OnRewardsSetGathered);
    // Restart keeps one check at a time: a new arrival replaces one that is still waiting.
    _subscriptions += _screen->Arrived.Subscribe([this] { _tasks.Restart(OpenLeftovers()); });
}

// The event's bool goes straight into setVisible, so true shows the button and false hides it. It
// reports changes only, which is why Refresh has to set the first state.
void GiftsSection::ShowWhile(const Event<bool>& availableChanged, QQuickItem* button) {
    _subscriptions += availableChanged.Subscribe(button, &QQuickItem::setVisible);
}

void GiftsSection::OnRewardsSetGathered(const RewardSet& rewards, const std::string& placement,
                                        const std::string& sourceId) {
    Popups().Show<RewardPopup>()->Init(rewards, placement, sourceId);
}

// A cut-scene closes the reward popup whatever is still queued in it, and so does the end of the game's run.
Task<> GiftsSection::OpenLeftovers() {
    // The check begins a frame after the arrival and then waits for a clear screen, so it does not
    // open over another popup.
    co_await NextFrame();
    co_await WaitForClearScreen();
    // Both conditions are read after the waits, because the leftovers may have been opened or
    // input blocked in the meantime.
    if (!_unopened->IsEmpty() && !IsInputBlocked()) {
        Popups().Show<RewardPopup>()->InitUnopened();
    }
}

}  // namespace tarvelon

#include "moc_gifts_section.cpp"
