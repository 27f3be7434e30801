#include "ui/popups/holiness/holiness_level_up_popup.h"

#include "core/worlds/tarvelon_world_model.h"
#include "ui/popups/holiness/holiness_texts.h"

namespace tarvelon {

void HolinessLevelUpPopup::OnEnable() {
    const int level = _dataProvider->CurrentCharacterLevel();
    const auto* const model = _dataProvider->CurrentWorldModel().ActualCharacterLevelsRewardsModel();
    if (model && level >= 1 && level <= std::ssize(model->CharacterLevelRewards)) {
        ShowHolinessLevel(level, *_level, *_name);
        _character->SetSource(model->CharacterLevelRewards[level - 1].Icon);
    }
}

}  // namespace tarvelon

#include "moc_holiness_level_up_popup.cpp"
