#pragma once

#include "ui/counters/base_data_ui_controller.h"
#include "ui/kit/gauge.h"
#include "view/animation/animator.h"

namespace tarvelon {

/// The energy for praying. It hides itself a moment after the energy is full again.
class EnergyBarUIController : public BaseDataUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Animator, animator)
    TARVELON_FIELD(Gauge, fillImage)
    /// Its position by world id, as in `{"20": Qt.point(740, 1250)}`.
    TARVELON_VALUE(QVariantMap, positionMappings, {})

public:
    static constexpr double HideDuration = 1.2;

    void Show() { setVisible(true); }
    void HideIfVisible() { setVisible(false); }
    void SetWorldId(int worldId);

protected:
    void OnEnable() override;
    void Update() override;

private:
    enum class EnergyBarState { Consuming, Charging, Hiding };

    void Enter(EnergyBarState state, std::string_view animation);

    EnergyBarState _currentState = EnergyBarState::Consuming;
    double _stateStartTime = 0;
};

}  // namespace tarvelon
