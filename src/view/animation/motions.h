#pragma once

#include <optional>

#include "view/behaviour.h"

namespace tarvelon {

/// An endless motion of its children about the item's middle. It leaves the item's own position, scale and rotation
/// alone, and is a function of game time, so motions of one period keep in step however often they are hidden.
class Motion : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    /// Seconds for one round.
    TARVELON_VALUE(qreal, period, 4)
    /// The share of a round that it is ahead.
    TARVELON_VALUE(qreal, phase, 0)

public:
    explicit Motion(QQuickItem* parent = nullptr);

protected:
    struct Pose {
        QPointF shift;
        qreal angle = 0;
        qreal scale = 1;
        std::optional<qreal> opacity;  ///< Without one, the opacity is left to clips.
    };

    /// `round` goes from 0 to 1.
    virtual Pose PoseAt(qreal round) const = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    class Transform;

    /// Whether `pose` differs from the one shown by enough to be seen. A slow motion thus moves its children on
    /// fewer frames, and the frames between, in which nothing else changes, are not drawn at all.
    bool IsVisiblyApart(const Pose& pose);
    /// Whether `pose` would redraw the very pixels drawn now: a shift within the same whole pixel, where Qt draws at
    /// whole pixels.
    bool IsDrawnTheSame(const Pose& pose);
    void Show(const Pose& pose);

    Transform* _transform;
    qreal _restingOpacity = 1;
    std::optional<Pose> _shown;
    /// What the transform holds: the last of the poses shown that changed the pixels.
    std::optional<Pose> _drawn;
};

/// To (`dx`, `dy`) and back.
class Drift : public Motion {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(qreal, dx, 0)
    TARVELON_VALUE(qreal, dy, 0)

    Pose PoseAt(qreal round) const override;
};

/// To (`dx`, `dy`) at an even pace, fading in at the start and out at the end.
class Travel : public Motion {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(qreal, dx, 0)
    TARVELON_VALUE(qreal, dy, 0)

    Pose PoseAt(qreal round) const override;
};

/// Rocks `angle` degrees to either side.
class Sway : public Motion {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(qreal, angle, 4)

    Pose PoseAt(qreal round) const override;
};

/// One turn a round: clockwise, or the other way with a negative period.
class Spin : public Motion {
    Q_OBJECT
    QML_ELEMENT

    Pose PoseAt(qreal round) const override;
};

/// Grows by the share `amount` and back, and at its smallest has lost the share `fade` of its opacity.
class Pulse : public Motion {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_VALUE(qreal, amount, 0)
    TARVELON_VALUE(qreal, fade, 0)

    Pose PoseAt(qreal round) const override;
};

}  // namespace tarvelon
