#pragma once

#include "ui_framework/older/ui_button.h"

namespace tarvelon {

/// The bar of the first prototype, which opens its upgrades. It runs in any scene that holds a `PrototypeBar`; the
/// game's does not.
class ui_main : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(PrototypeBarBase)
    TARVELON_FIELD(ui_button, upgrades_button)
    TARVELON_FIELD(ui_button, watch_ad)

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
    void OnDestroy() override { m_subscriptions.cancel(); }

private:
    void open_upgrades();

    subscriptions m_subscriptions;
};

}  // namespace tarvelon
