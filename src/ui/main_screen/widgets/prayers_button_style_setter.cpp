/*
 * Takes the button's icon and timer colour from the model of the current prayer bonus, each time
 * the button is enabled or InitView is called.
 */
#include "ui/main_screen/widgets/prayers_button_style_setter.h"

namespace tarvelon {

void PrayersButtonStyleSetter::Construct(const TarvelonGameModel& gameModel, IWorldBonusesService& bonusesService) {
    _gameModel = &gameModel;
    _bonusesService = &bonusesService;
}

void PrayersButtonStyleSetter::InitView() {
    // With no current bonus the button keeps the look it had.
    if (const std::string& id = _bonusesService->CurrentPrayersBonusId(); !id.empty()) {
        const auto& boost = _gameModel->GetPrayerBoost(id);
        _icon->SetSource(boost.ButtonIcon.Reference);
        _timerBack->SetColor(QColor(ToQString(boost.TimerColor)));
    }
}

}  // namespace tarvelon

#include "moc_prayers_button_style_setter.cpp"
