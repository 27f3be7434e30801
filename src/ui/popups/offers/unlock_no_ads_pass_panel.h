#pragma once

#include "core/shop/i_shop_service.h"
#include "ui_framework/windows/ui_service.h"
#include "view/behaviour.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A banner that slides in from above to offer the no-ads pass, and out again for good once that is owned.
class UnlockNoAdsPassPanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(QQuickItem, rectTransform)
    TARVELON_FIELD(Button, unlockButton)
    TARVELON_VALUE(float, moveDeltaY, 200)
    TARVELON_VALUE(float, moveDuration, 0.5f)

public:
    void Construct(UIService& uiService, IShopService& shopService);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task<> StayUntilOwned();

    UIService* _uiService = nullptr;
    IShopService* _shopService = nullptr;
    qreal _activeY = 0;
};

}  // namespace tarvelon
