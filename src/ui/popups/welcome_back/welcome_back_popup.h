#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "ui/popups/bonuses/rewarded_ad_popup.h"
#include "view/animation/curve.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Pays the income of an absence. A selector sweeps over a row of multipliers, and an advertisement buys the one on
/// which it stands. The world is frozen until the income is taken, so there is no other way out.
class WelcomeBackPopup : public RewardedAdPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(RewardedAdPopup)
    TARVELON_FIELD(Button, getButton)
    TARVELON_FIELD(Button, getDoubleButton)
    TARVELON_FIELD(Button, getDoubleNoADSButton)
    TARVELON_FIELD(Label, descriptionLbl)
    TARVELON_FIELD(Label, bonusValue)
    TARVELON_FIELD(Label, doubleBonusValue)
    TARVELON_FIELD(Label, doubleBonusValueNoAds)
    TARVELON_FIELD(QQuickItem, selector)
    TARVELON_FIELD(Curve, selectorMovingSpeedByPos)
    TARVELON_VALUE(qreal, multipliersWidth, 0)
    TARVELON_VALUE(QList<qreal>, sectorsWidth, {})
    TARVELON_VALUE(QList<qreal>, sectorsFactor, {})

public:
    void Construct(ICurrentWorldDataProvider& world) { _world = &world; }

    void Init(double unavailableTimeSeconds, double income);

protected:
    void Awake() override;
    void Update() override;
    void OnLanguageChanged() override { UpdateDescription(); }
    void Decline() override;
    void Accept(bool watched) override;

private:
    static constexpr float DefaultMultiplier = 2;

    float MultiplierAt(qreal x) const;
    void SetMultiplier(float multiplier);
    void UpdateDescription();

    ICurrentWorldDataProvider* _world = nullptr;
    double _baseIncome = 0;
    double _durationSec = 0;
    float _currentMultiplier = DefaultMultiplier;
    bool _moveSelectorForward = true;
};

}  // namespace tarvelon
