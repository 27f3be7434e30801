#pragma once

#include "ui/popups/shields/shield_ui_view.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// One shield, large, with what it does; for an owned one also the choice of a socket to put it in.
class ShieldViewPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(ShieldUIView, shieldView)
    TARVELON_FIELD(Button, equipButton)
    TARVELON_FIELD(QQuickItem, closeButton)
    TARVELON_FIELD(QQuickItem, socketsRoot)
    TARVELON_LIST(Button, selectSocketButtons)
    /// What each socket holds now, so that the player sees what would be replaced.
    TARVELON_LIST(Sprite, socketContents)
    TARVELON_PROPERTY(int, selectedSocket, SelectedSocket, 0, )
    TARVELON_VALUE(float, startScale, 0.5f)
    TARVELON_VALUE(float, scaleAnimationDuration, 0.5f)

public:
    void Construct(IShieldsService& shieldsService) { _shieldsService = &shieldsService; }

    /// With `justInfo` the shield cannot be equipped. A reward looks like any other shield.
    void Init(std::string_view shieldId, bool isReward, bool justInfo);

protected:
    void Awake() override;

private:
    void UpdateSocketsView();
    int FirstFreeSocket() const;
    void Equip();

    IShieldsService* _shieldsService = nullptr;
};

}  // namespace tarvelon
