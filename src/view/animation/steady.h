#pragma once

#include <QMetaProperty>

#include "view/behaviour.h"

namespace tarvelon {

/// Passes numbers that clips move every frame on to what draws them only as often as the eye can tell them apart,
/// as motions do (`steps.h`): the joints of a breathing figure change on a few frames a second, its gestures on
/// every one. Each number named in `weights` is copied from `of` to `to`, all of them at once; its weight is how many
/// of the item's units a part moves when the number moves by one.
class Steady : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(QQuickItem, of)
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
    };

    void Follow();
    void Copy();
    /// Looking the numbers up by name on every frame cost more than following them.
    const std::vector<Joint>& Joints();

    std::vector<Joint> _joints;
};

}  // namespace tarvelon
