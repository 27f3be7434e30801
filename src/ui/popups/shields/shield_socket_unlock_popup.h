#pragma once

#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

class IShieldsService;
class IShopService;

/// Sells a locked socket for gold. A player who is short of it is shown the gold shop instead.
class ShieldSocketUnlockPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Button, unlockButton)
    TARVELON_FIELD(Label, unlockPrice)

public:
    void Construct(IShopService& shopService, IShieldsService& shieldsService);

    void Init(int socketIndex);

protected:
    void Awake() override;

private:
    int Price() const;
    void Buy();

    IShopService* _shopService = nullptr;
    IShieldsService* _shieldsService = nullptr;
    int _socketIndex = 0;
};

}  // namespace tarvelon
