#pragma once

#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A button whose listed children shift while it is pressed, and which can be blocked. With a `targetImage` it also
/// swaps that image's drawing for the pressed and the blocked one.
class MoveContentButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_LIST(QQuickItem, childrensToMove)
    TARVELON_VALUE(QPointF, pressedDeltaPos, {})
    TARVELON_OPTIONAL_FIELD(Sprite, targetImage)
    TARVELON_TEXT_PROPERTY(pressedSprite, PressedSprite, )
    TARVELON_TEXT(blockedSprite, {})

public:
    using Button::Button;

    bool IsBlocked() const { return _isBlocked; }
    void SetIsBlocked(bool isBlocked);

Q_SIGNALS:
    void blocked();
    void unblocked();

protected:
    void Awake() override;
    void DoStateTransition(State state) override;

private:
    class Shift;

    void SwapSprite(State state);

    bool _isBlocked = false;
    std::string _normalSprite;
    Shift* _shift = nullptr;
};

}  // namespace tarvelon
