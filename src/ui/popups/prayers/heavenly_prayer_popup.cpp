/*
 * Presents the current prayer boost and passes the player's answer to the bonuses service. The
 * base popup drives Decline and Accept from the buttons bound in Awake, while InitView refreshes
 * the contents on every enable.
 */
#include "ui/popups/prayers/heavenly_prayer_popup.h"

#include "engine/numbers.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

constexpr auto DescriptionLangKey = "heavenly_prayer_popup_desc2";

}  // namespace

void HeavenlyPrayerPopup::InitView() {
    // Set before the early return below, so the ways out are right even when there is no boost to
    // show.
    SetCloseOnClickingBack(!IsFree());
    _closeButton->setVisible(!IsFree());
    const auto& boost = _gameModel->GetPrayerBoost(_bonusesService->CurrentPrayersBonusId());
    // Without an effect id no text keys can be built, so the texts and pictures keep what they
    // had.
    if (boost.EffectId.empty()) {
        return;
    }
    _header->SetKey(boost.EffectId);
    // Rounded to whole numbers first, so a factor of 2.0 is put into the text as "2".
    _description->SetKey(DescriptionLangKey, {std::to_string(RoundToInt(_bonusesService->PrayersBonusIncomeFactor())),
                                              std::to_string(RoundToInt(_bonusesService->PrayersBonusDuration()))});
    _bottomDescription->SetKey(boost.EffectId + "_desc");
    _art->SetSource(boost.Art.Reference);
    _topIcon->SetSource(boost.TopArt.Reference);
}

void HeavenlyPrayerPopup::Awake() {
    BindButtons({_refuseButton, _getForADButton, _getButton}, DoublingNotWatched);
}

void HeavenlyPrayerPopup::OnEnable() {
    RewardedAdPopup::OnEnable();
    InitView();
}

void HeavenlyPrayerPopup::Decline() {
    _bonusesService->RejectPrayersBonus();
}

void HeavenlyPrayerPopup::Accept(bool watched) {
    _bonusesService->ActivatePrayersBonus(false);
    // A prayer taken without an advertisement is activated all the same, but not reported as
    // watched.
    if (watched) {
        mmp::on_ad_watched_for_heavenly_prayer(HasNoAdsPass());
    }
}

}  // namespace tarvelon

#include "moc_heavenly_prayer_popup.cpp"
