#pragma once

#include "toolkit/stream.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon {

/// The older layer's button without a look: a click that may come from holding, and an interactable flag with an
/// event of its own. It never clicks by itself; `game_button` does.
class ui_button : public PointerArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiButton)
    Q_PROPERTY(bool interactable READ interactable WRITE set_interactable)

public:
    enum class click_type { normal, holding };

    using PointerArea::PointerArea;

    bool interactable() const { return m_interactable; }
    /// Tells every listener, changed or not, before the value is stored.
    void set_interactable(bool value);

    void on_click(subscriptions& owner, stream<click_type>::handler action);
    /// Every listener, not only the new one, hears the present state at once.
    void on_interactable(subscriptions& owner, stream<bool>::handler action);

protected:
    virtual void set_interactable_impl(bool /*value*/) {}

    stream<click_type> m_click_event;

private:
    stream<bool> m_interactable_event;
    bool m_interactable = true;
};

}  // namespace tarvelon
