#pragma once

#include <QPointer>

#include "view/animation/animator.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// The pointing hand. It stays on its target when that moves, and is not drawn while the target cannot be pressed.
/// It takes no input itself.
class TutorialHintView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(QQuickItem, root)
    TARVELON_FIELD(QQuickItem, tapRound)
    TARVELON_FIELD(Label, hintText)
    TARVELON_FIELD(Animator, animator)

public:
    /// The way the finger points.
    enum Direction { Right, Left };
    Q_ENUM(Direction)

private:
    TARVELON_VALUE(Direction, direction, Left)

public:
    static constexpr std::string_view LongTapAnimation = "TutorialHintIdleAnimation";
    static constexpr std::string_view TapStayAnimation = "TutorialHintIdleStayAnimation";
    static constexpr std::string_view ShortTapAnimation = "TutorialHintIdleAnimationShortTap";

    /// A point of an item, in shares of its width and height.
    struct Target {
        QPointer<QQuickItem> item;
        QPointF at{0.5, 0.5};
    };

    /// An empty key shows no text.
    void Show(Target target, Direction direction, bool withTapRound, std::string_view hintKey,
              std::string_view animatorState);
    void SetDirection(Direction direction);
    /// An empty state is the short tap.
    void SetAnimatorState(std::string_view animatorState);
    void Hide() { setVisible(false); }
    bool IsShowed() const { return isVisible(); }

protected:
    void Update() override;

private:
    Target _target;
};

}  // namespace tarvelon
