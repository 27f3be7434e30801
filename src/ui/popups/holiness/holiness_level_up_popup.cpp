#include "ui/popups/holiness/holiness_level_up_popup.h"

#include "core/worlds/tarvelon_world_model.h"
#include "ui/popups/holiness/holiness_texts.h"

namespace tarvelon {

void HolinessLevelUpPopup::OnEnable() {
    const int level = _dataProvider->CurrentCharacterLevel();
    const auto* const model = _dataProvider->CurrentWorldModel().ActualCharacterLevelsRewardsModel();
    // A level beyond the rewards is still named, with whatever the texts hold for it; only its picture stays.
    ShowHolinessLevel(level, *_level, *_name);
    if (model && level >= 1 && level <= std::ssize(model->CharacterLevelRewards)) {
        _character->SetSource(model->CharacterLevelRewards[level - 1].Icon);
    }
}

}  // namespace tarvelon

#include "moc_holiness_level_up_popup.cpp"
