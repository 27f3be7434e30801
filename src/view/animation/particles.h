#pragma once

#include <QColor>
#include <QMatrix4x4>

#include "engine/random.h"
#include "view/behaviour.h"

namespace tarvelon {

/// Small copies of one drawing that are born anywhere in the item's rectangle, fly, and fade in and out. It has its
/// own chance, so a run replays exactly. Hiding it clears it; showing it starts it again if it is `playing`.
class Particles : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_TEXT(source, {})
    /// Tints, of which each particle takes one.
    TARVELON_TEXTS(colors)
    /// Births a second, and at the start.
    TARVELON_VALUE(qreal, rate, 0)
    TARVELON_VALUE(int, burst, 0)
    /// Seconds of births; 0 is for ever.
    TARVELON_VALUE(qreal, duration, 0)
    TARVELON_VALUE(qreal, life, 1)
    TARVELON_VALUE(qreal, speed, 0)
    /// Degrees clockwise from the right, and the width of the fan around that.
    TARVELON_VALUE(qreal, angle, -90)
    TARVELON_VALUE(qreal, spread, 0)
    TARVELON_VALUE(qreal, gravity, 0)
    /// How fast the speed dies away, per second.
    TARVELON_VALUE(qreal, drag, 0)
    /// The drawing's width at birth and at death; a negative `endSize` keeps the first.
    TARVELON_VALUE(qreal, size, 40)
    TARVELON_VALUE(qreal, endSize, -1)
    /// Up to this many degrees a second, either way.
    TARVELON_VALUE(qreal, spin, 0)
    /// The share by which life, speed and size differ between particles.
    TARVELON_VALUE(qreal, variation, 0.3)
    /// Particles stay behind when the item moves. Holds for nested particles too.
    TARVELON_VALUE(bool, worldSpace, false)
    /// Starts as if it had been running for a lifetime.
    TARVELON_VALUE(bool, prewarm, false)
    TARVELON_PROPERTY(bool, playing, Playing, true, Rewind())

public:
    explicit Particles(QQuickItem* parent = nullptr);

    /// Starts the births anew, here and in nested particles.
    Q_INVOKABLE void Play();
    /// Ends the births; those alive live on.
    Q_INVOKABLE void Stop();

    std::size_t Count() const { return _alive.size(); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    /// Its whole flight follows from its birth, so a frame that is not rendered costs almost nothing.
    struct Particle {
        double born;
        double life;
        QPointF start;
        QPointF velocity;
        qreal scale;
        qreal spin;
        int color;
    };

    void Rewind();
    void Emit(double born);
    qreal Varied(qreal value);
    qreal LargestSize() const { return std::max({_size, _endSize, 1.0}); }
    bool IsInWorldSpace() const;
    QMatrix4x4 Placement(const Particle& particle, QPointF start) const;
    std::vector<QImage> Images() const;

    Random _chance{0};
    std::vector<Particle> _alive;
    std::optional<double> _startedAt;
    double _nextBirth = 0;
};

}  // namespace tarvelon
