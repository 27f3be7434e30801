/*
 * Serves four offers with one popup. An Init method sets the mode, and the mode picks the title,
 * the visible view, the bonus granted and the event reported. The title keys and the views are
 * both indexed by the mode's number, so they have to follow the order of the enum.
 */
#include "ui/popups/bonuses/watch_ad_for_popup.h"

#include <array>

#include "services/mmp.h"
#include "toolkit/double_formater.h"

namespace tarvelon {
namespace {

/// By mode: each offer is named for itself, so that two of them never look like one.
constexpr std::array TitleKeys{"double_tap_title", "double_passive_title", "blessing_title", "booster_offer_title"};

}  // namespace

void WatchADForPopup::InitBonusIncome() {
    _value->SetText(DoubleFormater::GetFormatedValue(_bonusesService->ADIncomeBonusValue()));
    SetMode(ADMode::Income);
}

void WatchADForPopup::InitBooster(const std::string& boosterId) {
    // Kept for Accept, which needs it when the caller's string may be long gone.
    _boosterId = boosterId;
    if (const BoosterInfo* const booster = _shopService->ShopModel().GetBoosterInfo(boosterId)) {
        _boosterIcon->SetSource(booster->Icon);
        _boosterName->SetKey(booster->NameKey());
        _boosterDescription->SetText(booster->GetDescriptionFormated());
    }
    SetMode(ADMode::Booster);
}

void WatchADForPopup::Awake() {
    BindButtons({_refuseButton, _watchAdButton, _getNoAdsButton}, AdNotWatched);
}

void WatchADForPopup::Decline() {
    // Only the income bonus has a refusal to report; the other offers just close.
    if (_mode == ADMode::Income) {
        _bonusesService->RefuseADIncomeBonus();
    }
}

void WatchADForPopup::Accept(bool /*watched*/) {
    switch (_mode) {
        case ADMode::DoubleTap:
            _bonusesService->AddDoubleActiveIncomeBonus();
            return mmp::on_ad_watched_for_x2_tap(HasNoAdsPass());
        case ADMode::DoublePassive:
            _bonusesService->AddDoublePassiveIncomeBonus();
            return mmp::on_ad_watched_for_x2_income(HasNoAdsPass());
        case ADMode::Income:
            _bonusesService->GatherADIncomeBonus();
            return mmp::on_ad_watched_for_prayers(HasNoAdsPass());
        case ADMode::Booster:
            _bonusesService->GatherQuickTimeADBoosterBonus(_boosterId);
            return mmp::on_ad_watched_for_booster(_boosterId, HasNoAdsPass());
    }
}

void WatchADForPopup::SetMode(ADMode mode) {
    _mode = mode;
    // Income is number 2, so it takes "blessing_title" and shows the third view, while the others
    // are hidden.
    _title->SetKey(TitleKeys.at(static_cast<std::size_t>(mode)));
    for (qsizetype i = 0; i < _viewsByType.size(); ++i) {
        _viewsByType[i]->setVisible(static_cast<ADMode>(i) == mode);
    }
}

}  // namespace tarvelon

#include "moc_watch_ad_for_popup.cpp"
