#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/game/tarvelon_game_model.h"
#include "ui/counters/base_data_ui_controller.h"
#include "view/animation/animator.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// A number that takes on the colour of a heavenly prayer while that runs.
class BoostTintedCounter : public BaseDataUIController {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(BaseDataUIController)

protected:
    TARVELON_FIELD(Label, currentValue)

public:
    void Construct(const TarvelonGameModel& gameModel, IWorldBonusesService& bonusesService);

protected:
    void Awake() override;

private:
    Task<> Tint(QColor color, float duration);

    const TarvelonGameModel* _gameModel = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;
    QColor _ownColor;
};

/// The balance of prayers.
class ResourceCounterUIController : public BoostTintedCounter {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Update() override;
    void OnLanguageChanged() override { _prevIncome = -1; }

private:
    double _prevIncome = -1;
};

/// Prayers per second. Its animator's "Active" is set while the player prays.
class ResourceSpeedUIController : public BoostTintedCounter {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Animator, animator)

public:
    static constexpr auto PerSecLangKey = "per_sec";

    void SetActiveState(bool isActive) { _animator->SetBool("Active", isActive); }

protected:
    void Awake() override;
    void Update() override;
    void OnLanguageChanged() override { _prevSpeed = -1; }

private:
    double _prevSpeed = -1;
};

}  // namespace tarvelon
