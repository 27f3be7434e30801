/*
 * Keeps the bubble on the upgrades button in step with the count of affordable upgrades, on a
 * timer and also at once when the chapter changes. A chapter change repeats the popup's preload
 * too, and a request for the tutorial about opening upgrades puts a hint beside the same button.
 */
#include "ui/main_screen/sections/upgrades_section.h"

#include "ui/popups/upgrades/upgrades_popup.h"
#include "ui/tutorials/tutorial_hint_view.h"

namespace tarvelon {

void UpgradesSection::Awake() {
    BindPopup<UpgradesPopup>(_upgradesBtn);
    _subscriptions += _dataProvider->WorldChapterChanged.Subscribe(this, &UpgradesSection::OnWorldChapterChanged);
    _subscriptions += _tutorials->TutorialRequested.Subscribe(this, &UpgradesSection::OnTutorialRequested);
    Preload(&UpgradesPopup::InitUpgradesSafe);
}

// The loop has no end of its own. The wait comes first, so the first count appears one period
// after the start.
Task<> UpgradesSection::KeepCounting() {
    while (true) {
        co_await Delay(UpdateAvailableToBuyUpgradesPeriodSec);
        UpdateAvailableUpgradesBubble();
    }
}

void UpgradesSection::UpdateAvailableUpgradesBubble() {
    ShowCount(_availableUpgradesBubbleRoot, _availableUpgradesBubbleText,
              _dataProvider->GetUniqueUpgradesCountAvailableToBuy());
}

void UpgradesSection::OnWorldChapterChanged() {
    UpdateAvailableUpgradesBubble();
    Preload(&UpgradesPopup::InitUpgradesSafe);
}

void UpgradesSection::OnTutorialRequested(Tutorial tutorial) {
    if (tutorial == Tutorial::OpenUpgrades) {
        _tutorials->ShowButtonHint(_upgradesBtn, TutorialHintView::Left);
    }
}

}  // namespace tarvelon

#include "moc_upgrades_section.cpp"
