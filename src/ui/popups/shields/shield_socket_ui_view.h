#pragma once

#include "ui/popups/shields/shield_ui_view.h"
#include "view/animation/animator.h"

namespace tarvelon {

/// One of the sockets in which a shield takes effect. While it is locked, a tap or a drop offers it for sale.
class ShieldSocketUIView : public ShieldUIView {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(int, socketIndex, 0)
    TARVELON_FIELD(QQuickItem, lockedViewRoot)
    TARVELON_FIELD(Button, unlockSocketBtn)
    TARVELON_FIELD(Animator, animator)
    TARVELON_TEXT(equipSound, "shield_select")
    TARVELON_TEXT(lockedSound, "socket_locked")

public:
    using ShieldUIView::ShieldUIView;

    void UpdateView() override;
    /// False when the point is not over this socket.
    bool DropShield(const std::string& shieldId, QPointF screenPosition);
    void PlayShieldEquip();

protected:
    void Awake() override;

private:
    void OfferUnlock();
};

}  // namespace tarvelon
