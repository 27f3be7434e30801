/*
 * Drives the energy bar as a small state machine that Update steps from the active state and the
 * energy. Activity leads to Consuming, its end to Charging, full energy to Hiding, and the bar
 * vanishes once its way out has had time to play. Each change goes through Enter, which also
 * restarts the state's clock.
 */
#include "ui/main_screen/widgets/energy_bar_ui_controller.h"

namespace tarvelon {
namespace {

constexpr std::string_view IdleAnimation = "energybar_idle";
constexpr std::string_view ChargingAnimation = "energybar_charging";
constexpr std::string_view InAnimation = "energybar_in";
constexpr std::string_view OutAnimation = "energybar_out";

}  // namespace

void EnergyBarUIController::SetWorldId(int worldId) {
    // The map's keys are text, so the id is converted. An unknown world leaves the bar where it
    // was.
    if (const QVariant place = _positionMappings.value(QString::number(worldId)); place.isValid()) {
        setPosition(place.toPointF());
    } else {
        log::Error("Cannot set energy bar position for world {}! PositionByWorldId wasn't set!", worldId);
    }
}

void EnergyBarUIController::OnEnable() {
    _fillImage->SetFillAmount(_dataProvider->CurrentEnergyPercent());
    Enter(EnergyBarState::Consuming, InAnimation);
}

void EnergyBarUIController::Update() {
    using enum EnergyBarState;
    const float energy = _dataProvider->CurrentEnergyPercent();
    _fillImage->SetFillAmount(energy);
    if (_dataProvider->InActiveState()) {
        if (_currentState != Consuming) {
            // From Hiding the bar has to come in again; from Charging it is still in place and
            // goes straight to idle.
            Enter(Consuming, _currentState == Hiding ? InAnimation : IdleAnimation);
        }
    } else if (_currentState == Consuming) {
        Enter(Charging, ChargingAnimation);
    } else if (_currentState == Charging && energy >= 1) {
        Enter(Hiding, OutAnimation);
    } else if (_currentState == Hiding && engine::Time() - _stateStartTime > HideDuration) {
        setVisible(false);
    }
}

void EnergyBarUIController::Enter(EnergyBarState state, std::string_view animation) {
    _currentState = state;
    _stateStartTime = engine::Time();
    _animator->Play(animation);
}

}  // namespace tarvelon

#include "moc_energy_bar_ui_controller.cpp"
