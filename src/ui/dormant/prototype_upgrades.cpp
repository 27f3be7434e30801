/*
 * Shows a list of upgrades that is rebuilt from the shared prototype values after each purchase.
 * `show_and_wait` builds the rows and links the buttons, a click on a row leads to `buy`, and
 * either closing control leads to `hide`, which ends the popup. The links are gathered in
 * `m_subscriptions`, so they can be paused or cancelled together.
 */
#include "ui/dormant/prototype_upgrades.h"

#include "scene/input/older_tap_surface.h"
#include "ui_framework/older/popup_animation.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

constexpr int RowCount = 10;
constexpr double PriceStep = 10;

}  // namespace

void upgrades_item::offer(int number) {
    // The price grows evenly with the number: upgrade 3 costs 30.
    m_price_value = number * PriceStep;
    _price->SetText(fmt::format("{:.0f}", m_price_value));
    _desc->SetText(fmt::format("Boost #{} %5", number));
    Update();
}

// The money is read again on each update, so a purchase in one row also affects the buttons of the
// others.
void upgrades_item::Update() {
    _buy_button->SetInteractable(m_price_value <= main::shared().m_money.data());
}

// Returns a reference into an engine singleton, so all popups of this type share one flag and
// callers can assign to it.
bool& upgrades_popup::m_is_shown() {
    struct flag {
        bool is_set = false;
    };
    return engine::Singleton<flag>().is_set;
}

Task<> upgrades_popup::show_and_wait() {
    // Earlier links go before new ones are made. Otherwise, showing the popup twice would let one
    // click on the close button start `hide` twice.
    m_subscriptions.cancel();
    build_rows();
    setVisible(true);
    m_is_shown() = true;
    const auto close = [this] { _tasks.Start(hide()); };
    bind_click(*_close_button, close);
    _background->subscribe(m_subscriptions, close);
    co_await popup_animation::show(_background, _window);
}

void upgrades_popup::OnDestroy() {
    m_subscriptions.cancel();
    m_is_shown() = false;
}

void upgrades_popup::build_rows() {
    m_items.delete_objects_and_clear();
    for (int i = 1; i <= RowCount; ++i) {
        auto* row = Spawn<upgrades_item>(_upgrades_item_template, _rows);
        m_items.add(row);
        // Numbering goes on from the upgrades already bought: with 3 bought, the rows offer 4 to
        // 13, at prices from 40 to 130.
        row->offer(main::shared().m_num_upgrades.data() + i);
        // The price is copied into the handler, so `buy` does not need the row, which `build_rows`
        // replaces during the purchase.
        bind_click(row->buy_button(), [this, price = row->price_value()] { buy(price); });
    }
}

void upgrades_popup::buy(double price) {
    main::values& values = main::shared();
    // Both values must change before the rebuild, which numbers the rows from the count.
    values.m_num_upgrades.set_data(values.m_num_upgrades.data() + 1);
    values.m_money.set_data(values.m_money.data() - price);
    build_rows();
}

void upgrades_popup::bind_click(Button& button, subscription::action action) {
    const auto link = connect(&button, &Button::clicked, this, std::move(action));
    // The link is captured by value, so that the Qt connection can be undone along with the other
    // subscriptions.
    m_subscriptions.add({{}, [link] { disconnect(link); }});
}

Task<> upgrades_popup::hide() {
    // Pausing first keeps further clicks from starting a second `hide` during the animation.
    // `Destroy` comes last, because the animation still uses the popup's items.
    m_subscriptions.pause();
    co_await popup_animation::hide(_background, _window);
    Destroy(this);
}

}  // namespace tarvelon

#include "moc_prototype_upgrades.cpp"
