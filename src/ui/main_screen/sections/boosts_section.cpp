/*
 * Binds the bonus buttons to their popups and keeps five countdowns in step with the bonuses. A
 * change to a doubling makes UpdateDoublings read both doublings again, while a booster's
 * countdown starts from the duration its event carries. Refresh takes all five durations from the
 * data provider and leaves the order of the boosters alone.
 */
#include "ui/main_screen/sections/boosts_section.h"

#include "ui/popups/bonuses/watch_ad_for_popup.h"
#include "ui/popups/shop/booster_info_popup.h"

namespace tarvelon {

void BoostsSection::Refresh() {
    UpdateDoublings();
    for (const auto& [bonus, timer] : BoosterTimers()) {
        timer->UpdateTimer(_dataProvider->GetBonusDurationLeft(bonus));
    }
}

void BoostsSection::Awake() {
    // The popup's type is deduced from the member pointer. The booster passed in the calls below
    // is copied into the click handler when it is bound.
    BindPopup(_doubleTapIncomeBtn, &WatchADForPopup::InitDoubleTap);
    BindPopup(_doublePassiveIncomeBtn, &WatchADForPopup::InitDoublePrayers);
    BindPopup(_boosterUnlimitedEnergyButton, &BoosterInfoPopup::Init, Booster::UnlimitedEnergy);
    BindPopup(_boosterActiveIncomeFactorButton, &BoosterInfoPopup::Init, Booster::ActiveIncomeFactor);
    BindPopup(_boosterPassiveIncomeFactorButton, &BoosterInfoPopup::Init, Booster::PassiveIncomeFactor);

    IWorldBonusesService& bonuses = *_bonusesService;
    _subscriptions += bonuses.DoubleActiveIncomeBonusDurationUpdated.Subscribe(this, &BoostsSection::UpdateDoublings);
    _subscriptions += bonuses.DoublePassiveIncomeBonusDurationUpdated.Subscribe(this, &BoostsSection::UpdateDoublings);
    _subscriptions += bonuses.BonusDurationUpdated.Subscribe(this, &BoostsSection::OnBonusDurationUpdated);
}

// Pairs each booster with its timer, so that Refresh and OnBonusDurationUpdated work from the same
// table. A further booster needs a row here and a larger array size, here and in the declaration.
std::array<std::pair<Bonus, ButtonTimer*>, 3> BoostsSection::BoosterTimers() const {
    return {{{Bonus::BoosterInfinityEnergy, _infinityEnergyBoosterTimer},
             {Bonus::BoosterBonusActiveIncome, _bonusActiveIncomeBoosterTimer},
             {Bonus::BoosterBonusPassiveIncome, _bonusPassiveIncomeBoosterTimer}}};
}

void BoostsSection::UpdateDoublings() {
    // Whether a button can be pressed comes from the game state and not from the time left, so the
    // two are set separately.
    _doubleTapIncomeBtn->SetInteractable(_gameState->CanUseDoubleActiveIncomeBonus());
    _doublePassiveIncomeBtn->SetInteractable(_gameState->CanUseDoublePassiveIncomeBonus());
    _bonusActiveIncomeBtnTimer->UpdateTimer(_dataProvider->GetBonusDurationLeft(Bonus::DoubleActiveIncome));
    _bonusPassiveIncomeBtnTimer->UpdateTimer(_dataProvider->GetBonusDurationLeft(Bonus::DoublePassiveIncome));
}

void BoostsSection::OnBonusDurationUpdated(Bonus bonus, float duration) {
    for (const auto& [kind, timer] : BoosterTimers()) {
        // A bonus without a row in the table, such as DoubleActiveIncome, matches nothing and
        // passes without effect.
        if (kind != bonus) {
            continue;
        }
        timer->StartTimer(duration);
        // The list holds at least the timer itself, so front() has something to return. An item
        // cannot be stacked before itself, hence the test. If the children are A, B and C and C
        // starts, they become C, A and B.
        if (const QQuickItem* first = timer->parentItem()->childItems().front(); first != timer) {
            timer->stackBefore(first);
        }
    }
}

}  // namespace tarvelon

#include "moc_boosts_section.cpp"
