#pragma once

#include <QMetaProperty>

#include "view/behaviour.h"

namespace tarvelon {

/// Passes numbers that clips move every frame on to what draws them only as often as the eye can tell them apart,
/// as motions do (`steps.h`): the joints of a breathing figure change on a few frames a second, its gestures on
/// every one. Each number named in `weights` is copied from `of` to `to` once its own change can be seen, so that a
/// part whose joint has not visibly moved is not redrawn; its weight is how many of the item's units a part moves when
/// the number moves by one. When they all come to rest, every number is copied however little it moved, so that
/// nothing rests a fraction away from where it was sent. Pixels are those of whichever of the two is an item, `to`
/// first.
class Steady : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(QObject, of)
    TARVELON_FIELD(QObject, to)
    TARVELON_VALUE(QVariantMap, weights, {})

public:
    using Behaviour::Behaviour;

protected:
    /// Clips move after behaviours update, so this follows them at the end of the frame's animation.
    void Awake() override;
    void OnEnable() override;

private:
    /// A number named in `weights`, as read from `of` and written to `to`.
    struct Joint {
        QMetaProperty from;
        QMetaProperty shown;
        qreal weight;
        /// What `from` read on the frame before.
        qreal last = 0;
    };

    void Follow();
    void Copy();
    /// Looking the numbers up by name on every frame cost more than following them.
    std::vector<Joint>& Joints();

    std::vector<Joint> _joints;
    /// Whose pixels a change is measured in.
    const QQuickItem* _placed = nullptr;
    bool _wasMoving = false;
};

}  // namespace tarvelon
