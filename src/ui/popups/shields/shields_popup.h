#pragma once

#include <QQmlComponent>

#include "ui/popups/shields/shield_draggable_ui_view.h"
#include "ui/popups/shields/shield_socket_ui_view.h"
#include "ui_framework/windows/base_popup.h"
#include "view/row_list.h"

namespace tarvelon {

/// The sockets, and under them a place for every shield of the game; those that the player owns come first.
class ShieldsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_LIST(ShieldSocketUIView, shieldSocketViews)
    TARVELON_FIELD(QQmlComponent, shieldTemplate)
    TARVELON_FIELD(QQuickItem, shieldsRoot)
    TARVELON_FIELD(Button, infoButton)

public:
    void Construct(IShieldsService& shieldsService) { _shieldsService = &shieldsService; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillSockets();
    void FillShields();
    void OnDropRequest(const ShieldDraggableUIView& view, QPointF screenPosition);
    void OnEquippedShieldChanged(const std::string& shieldId, int socket);

    IShieldsService* _shieldsService = nullptr;
    RowList<ShieldDraggableUIView> _shieldViews;
    Subscriptions _whileActive;
};

}  // namespace tarvelon
