/*
 * Fills the popup for one booster, with its texts from the shop model and its remaining time from
 * the current world.
 */
#include "ui/popups/shop/booster_info_popup.h"

namespace tarvelon {
namespace {

// The shop and the world name the same thing by different enums; a booster without a case here
// becomes Bonus::Undefined.
Bonus BonusOf(Booster booster) {
    switch (booster) {
        case Booster::UnlimitedEnergy:
            return Bonus::BoosterInfinityEnergy;
        case Booster::ActiveIncomeFactor:
            return Bonus::BoosterBonusActiveIncome;
        case Booster::PassiveIncomeFactor:
            return Bonus::BoosterBonusPassiveIncome;
        default:
            return Bonus::Undefined;
    }
}

}  // namespace

void BoosterInfoPopup::Init(Booster booster) {
    if (const BoosterInfo* info = _shopModel->GetFirstBoosterInfo(booster)) {
        _icon->SetSource(info->Icon);
        _header->SetKey(info->NameKey());
        _description->SetKey(info->DescriptionKey());
    }
    // Set even when the shop has no entry for the booster; the icon and texts then stay as they
    // were.
    _timer->UpdateTimer(_world->GetBonusDurationLeft(BonusOf(booster)));
}

}  // namespace tarvelon

#include "moc_booster_info_popup.cpp"
