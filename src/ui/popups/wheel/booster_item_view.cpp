/*
 * Shows the booster of one reward record, with its count when that is above one.
 */
#include "ui/popups/wheel/booster_item_view.h"

#include "engine/numbers.h"

namespace tarvelon {

void BoosterItemView::Init(const RewardTemplate::RewardTemplateRecord& record) {
    const BoosterInfo* const booster = _shopModel->GetBoosterInfo(record.ItemId);
    if (record.RewardType != Reward::Booster || !booster) {
        // A record of another kind or an unknown booster leaves the view as it was.
        log::Error("Cannot init BoosterItemView! Booster RewardType required!");
        return;
    }
    const int count = RoundToInt(record.ValueRange.Max);
    _icon->SetSource(booster->Icon);
    _counterRoot->setVisible(count > 1);
    _counterValue->SetText(fmt::format("x{}", count));
}

}  // namespace tarvelon

#include "moc_booster_item_view.cpp"
