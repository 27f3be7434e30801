#pragma once

#include "core/collectables/collectables_sets_model.h"
#include "ui/kit/gauge.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

class IWorldBonusesService;
class UIService;

/// A collectable's picture and name.
class BaseCollectableItemUIController : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Label, name)

public:
    using Behaviour::Behaviour;

    void Init(const CollectablesSetsModel::CollectableInfo& collectableInfo);
    virtual void UpdateState() = 0;

protected:
    CollectablesSetsModel::CollectableInfo _info;
};

/// A collectable of a later chapter, and which chapter that is.
class LockedCollectableItemUIController : public BaseCollectableItemUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, lockDescription)

public:
    using BaseCollectableItemUIController::BaseCollectableItemUIController;

    void UpdateState() override;

protected:
    void OnLanguageChanged() override { UpdateState(); }
};

/// A collectable that can be found: the count towards its next present, and the present once it is due.
class UnlockedCollectableItemUIController : public BaseCollectableItemUIController {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BaseCollectableItemUIController)
    TARVELON_FIELD(Gauge, progressFillImage)
    TARVELON_FIELD(Label, currentAmountValue)
    TARVELON_FIELD(QQuickItem, maxValue)
    TARVELON_FIELD(QQuickItem, lockedPresent)
    TARVELON_FIELD(Button, presentButton)

public:
    using BaseCollectableItemUIController::BaseCollectableItemUIController;

    void Construct(IWorldBonusesService& bonusesService, UIService& uiService);

    void UpdateState() override;

protected:
    void Awake() override;

private:
    void TakePresent();

    IWorldBonusesService* _bonusesService = nullptr;
    UIService* _uiService = nullptr;
};

}  // namespace tarvelon
