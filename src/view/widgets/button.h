#pragma once

#include "view/widgets/pointer_area.h"

namespace tarvelon {

/// A click and nothing else: its look is its children's, bound to `down` and `interactable`. One that is not
/// interactable still keeps the pointer from what lies behind it.
class Button : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool down READ IsDown NOTIFY downChanged)
    TARVELON_PROPERTY(bool, interactable, Interactable, true, FollowState())

public:
    enum class State { Normal, Pressed, Disabled };

    explicit Button(QQuickItem* parent = nullptr);

    bool IsDown() const { return _state == State::Pressed; }

    /// Calls `handler`, a method of `owner` or a function, at each click for as long as `owner` lives.
    template <class Owner, class Handler>
    void OnClick(Owner* owner, Handler handler) {
        connect(this, &Button::clicked, owner, std::move(handler));
    }

    /// What a tap does. Nothing while it is not interactable.
    Q_INVOKABLE virtual void Click();

Q_SIGNALS:
    void clicked();
    void downChanged();

protected:
    /// At each change of state while active, and on each enable.
    virtual void DoStateTransition(State /*state*/) {}

    void OnEnable() override;
    void OnPointerClick(QPointF point) override;

private:
    void FollowState();

    State _state = State::Normal;
};

}  // namespace tarvelon
