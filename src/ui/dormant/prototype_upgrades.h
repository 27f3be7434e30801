#pragma once

#include <QQmlComponent>

#include "ui_framework/older/pointer_helpers.h"
#include "view/dormant/scene_helpers.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A row of the prototype's list. It can be bought exactly while the prototype's money covers its price.
class upgrades_item : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(PrototypeUpgradeRow)
    TARVELON_FIELD(Button, buy_button)
    TARVELON_FIELD(Label, title)
    TARVELON_FIELD(Label, price)
    TARVELON_FIELD(Label, desc)
    TARVELON_FIELD(Sprite, icon)

public:
    using Behaviour::Behaviour;

    /// Offers the upgrade of this number, counted from 1.
    void offer(int number);
    double price_value() const { return m_price_value; }
    Button& buy_button() const { return *_buy_button; }

protected:
    void Update() override;

private:
    double m_price_value = 0;
};

/// The prototype's list of the next ten upgrades. It destroys itself when it is closed.
class upgrades_popup : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(PrototypeUpgrades)
    TARVELON_FIELD(background_controller, background)
    TARVELON_FIELD(QQuickItem, window)
    TARVELON_FIELD(Button, close_button)
    TARVELON_FIELD(QQuickItem, rows)
    TARVELON_FIELD(QQmlComponent, upgrades_item_template)

public:
    using Behaviour::Behaviour;

    static bool& m_is_shown();

    /// Ends when the popup has appeared, not when it closes.
    Task<> show_and_wait();

protected:
    void OnDestroy() override;

private:
    void build_rows();
    void buy(double price);
    void bind_click(Button& button, subscription::action action);
    Task<> hide();

    subscriptions m_subscriptions;
    helpers::game_object_list m_items;
};

}  // namespace tarvelon
