/*
 * Builds the level list on enabling, then sets both gauges and the scroll position from the
 * character's total progress.
 */
#include "ui/popups/holiness/holiness_popup.h"

#include "core/worlds/tarvelon_world_model.h"

namespace tarvelon {
namespace {

/// The list follows the progress from this many levels below, so that rewards still waiting there are in view.
constexpr double ScrollLagLevels = 2.75;

}  // namespace

void HolinessPopup::OnEnable() {
    const auto* const model = _dataProvider->CurrentWorldModel().ActualCharacterLevelsRewardsModel();
    // A world without a rewards model gives an empty list, which removes the rows.
    ShowLevels(model ? model->CharacterLevelRewards : std::vector<CharacterLevelReward>());

    const double progress = _dataProvider->CharacterTotalProgress();
    _globalProgressFill->SetFillAmount(progress);
    _globalProgressBackFill->SetFillAmount(progress);
    // Uses the row count that ShowLevels has just set: 10 levels give a lag of 0.275, so progress
    // 0.5 scrolls to 0.225. The floor of 1 avoids a division by zero.
    const double lag = ScrollLagLevels / std::max(static_cast<double>(_items.size()), 1.0);
    _scrollRect->SetVerticalNormalizedPosition(std::clamp(progress - lag, 0.0, 1.0));
}

void HolinessPopup::ShowLevels(const std::vector<CharacterLevelReward>& levels) {
    _items.Resize(levels.size(), _itemPrototype, _itemsRoot);
    // Levels count down as rows go on: of three, the first row gets level 3 and levels[2], the
    // last gets level 1 and levels[0].
    auto level = static_cast<int>(levels.size());
    for (HolinessLevelUIItem* const item : _items) {
        item->Init(level, levels[level - 1]);
        --level;
    }
}

}  // namespace tarvelon

#include "moc_holiness_popup.cpp"
