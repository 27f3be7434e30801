#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// One upgrade in the list: its name and picture, and the price of the next purchase, kept in step with the balance.
/// A row only asks for a purchase; the popup makes it.
class BaseUpgradeUIController : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Label, upgradeName)
    TARVELON_FIELD(Sprite, upgradeIcon)
    TARVELON_FIELD(Button, upgradeButton)
    TARVELON_FIELD(Label, unlockPrice)
    /// Its place in its tab, by which rows differ in colour.
    TARVELON_PROPERTY(int, place, Place, 0, )

public:
    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& world) { _world = &world; }

    virtual void Init(const TarvelonUpgradeInfo& upgrade);

    const TarvelonUpgradeInfo& Model() const { return *_model; }
    Button* UpgradeButton() const { return _upgradeButton; }
    virtual int CurrentLevel() const = 0;
    bool AvailableToBuyAny() const { return _world->CanPurchaseNextUpgradeLevel(*_model); }

    void SetMultiBuyMode(bool isMultiBuy);

    /// Once a frame while the row's tab is shown.
    virtual void UpdateCurrentState();

    Event<BaseUpgradeUIController&> PurchaseRequest;

protected:
    void Awake() override;
    /// Out of view, a row sees neither the balance fall nor other rows lift its blockers.
    void OnDisable() override { _isStale = true; }
    void OnLanguageChanged() override { Reprice(); }

    void Reprice();
    /// `levels` is 0 when a bulk purchase can afford none; the price is then that of one.
    virtual void UpdateBuyLabels(int levels, double price);

    bool IsBlocked() const { return _world->IsNextLevelUpgradeBlocked(*_model, CurrentLevel()); }

    ICurrentWorldDataProvider* _world = nullptr;

private:
    const TarvelonUpgradeInfo* _model = nullptr;
    bool _multiBuyMode = false;
    double _singlePrice = 0;
    /// The labels are right while they are not stale, the factor holds and the balance neither falls below the one
    /// they were last found right for nor passes the price of one level more.
    bool _isStale = true;
    float _priceFactor = 1;
    double _pricedBalance = 0;
    double _priceOfOneMore = 0;
};

}  // namespace tarvelon
