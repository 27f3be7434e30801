#include "view/animation/motions.h"

#include <QMatrix4x4>
#include <numbers>

#include "view/animation/steps.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

constexpr qreal TravelFadeShare = 0.15;
/// How far from `pivot` the children reach, at most.
qreal ReachOfChildren(QQuickItem& item, QPointF pivot) {
    const QRectF box = item.childrenRect() | QRectF(pivot, QSizeF());
    return std::max({QLineF(pivot, box.topLeft()).length(), QLineF(pivot, box.topRight()).length(),
                     QLineF(pivot, box.bottomLeft()).length(), QLineF(pivot, box.bottomRight()).length()});
}

/// Whether `item` is neither scaled nor turned, with no transform but `own`.
bool IsUpright(const QQuickItem& item, const QQuickTransform* own = nullptr) {
    if (item.scale() != 1 || item.rotation() != 0) {
        return false;
    }
    QQmlListProperty<QQuickTransform> transforms = const_cast<QQuickItem&>(item).transform();
    const qsizetype count = transforms.count(&transforms);
    return count == 0 || (count == 1 && transforms.at(&transforms, 0) == own);
}

bool IsUprightBelow(const QQuickItem& item) {
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::all_of(children,
                               [](const QQuickItem* child) { return IsUpright(*child) && IsUprightBelow(*child); });
}

/// Whether the pictures that `motion` moves are drawn at whole device pixels. Qt draws a picture whose transform to
/// the screen is a translation alone by copying its pixels, to the nearest whole pixel; so it does every picture
/// here, which is rasterised at the scale that it is shown and placed on whole pixels, when nothing on the way to
/// the screen scales or turns it.
bool IsDrawnAtWholePixels(const QQuickItem& motion, const QQuickTransform& own) {
    if (!IsUpright(motion, &own) || !IsUprightBelow(motion)) {
        return false;
    }
    const QQuickItem* canvas = Stage::Current().Canvas();
    for (const QQuickItem* each = motion.parentItem(); each && each != canvas; each = each->parentItem()) {
        if (!IsUpright(*each)) {
            return false;
        }
    }
    return true;
}

/// From 0 to 1 and back, gently at both ends.
qreal Swell(qreal round) {
    return (1 - std::cos(2 * std::numbers::pi * round)) / 2;
}

}  // namespace

class Motion::Transform final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(const Pose& pose, QPointF pivot) {
        _pivot = pivot;
        _matrix.setToIdentity();
        _matrix.translate(QVector3D(pivot + pose.shift));
        _matrix.rotate(static_cast<float>(pose.angle), 0, 0, 1);
        _matrix.scale(static_cast<float>(pose.scale), static_cast<float>(pose.scale));
        _matrix.translate(QVector3D(-pivot));
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= _matrix; }
    QPointF Pivot() const { return _pivot; }

private:
    QMatrix4x4 _matrix;
    QPointF _pivot;
};

Motion::Motion(QQuickItem* parent) : Behaviour(parent), _transform(new Transform(this)) {
    _transform->appendToItem(this);
}

void Motion::Awake() {
    _restingOpacity = opacity();
}

void Motion::OnEnable() {
    _shown.reset();
    Update();
}

void Motion::Update() {
    const qreal rounds = (_period == 0 ? 0 : engine::Time() / _period) + _phase;
    const Pose pose = PoseAt(rounds - std::floor(rounds));
    if (!_shown || IsVisiblyApart(pose)) {
        Show(pose);
    }
}

bool Motion::IsVisiblyApart(const Pose& pose) {
    const Pose& shown = *_shown;
    const QPointF pivot = boundingRect().center();
    const qreal fade = pose.opacity && shown.opacity ? std::abs(*pose.opacity - *shown.opacity) : 0;
    if (pose.opacity.has_value() != shown.opacity.has_value() || _transform->Pivot() != pivot ||
        steps::IsFadeDue(fade * _restingOpacity)) {
        return true;
    }
    // Most motions only shift, and then how far the children reach does not matter. Each item asked costs a frame
    // dearly, its memory having been pushed out by the painting of the frame before.
    const qreal turn = qDegreesToRadians(std::abs(pose.angle - shown.angle)) + std::abs(pose.scale - shown.scale);
    const qreal units =
        QLineF(shown.shift, pose.shift).length() + (turn == 0 ? 0 : turn * ReachOfChildren(*this, pivot));
    return steps::IsMoveDue(units * steps::PixelsPerUnitOf(*this));
}

bool Motion::IsDrawnTheSame(const Pose& pose) {
    if (!_drawn || _transform->Pivot() != boundingRect().center()) {
        return false;
    }
    const auto isShiftAlone = [](const Pose& each) { return each.angle == 0 && each.scale == 1; };
    const qreal pixelsPerUnit = steps::PixelsPerUnitOf(*this);
    return isShiftAlone(pose) && isShiftAlone(*_drawn) &&
           (pose.shift * pixelsPerUnit).toPoint() == (_drawn->shift * pixelsPerUnit).toPoint() &&
           IsDrawnAtWholePixels(*this, *_transform);
}

void Motion::Show(const Pose& pose) {
    // Counted as shown all the same, so that the frames it changes on stay those that it shares with the others.
    _shown = pose;
    if (!IsDrawnTheSame(pose)) {
        _drawn = pose;
        _transform->Set(pose, boundingRect().center());
    }
    if (pose.opacity) {
        setOpacity(_restingOpacity * std::min(*pose.opacity, 1.0));
    }
}

Motion::Pose Drift::PoseAt(qreal round) const {
    return {.shift = QPointF(_dx, _dy) * Swell(round)};
}

Motion::Pose Travel::PoseAt(qreal round) const {
    // Clamped here rather than when shown, so that the middle of the way, at full opacity, is not taken for a fade.
    return {.shift = QPointF(_dx, _dy) * round,
            .opacity = std::min({round, 1 - round, TravelFadeShare}) / TravelFadeShare};
}

Motion::Pose Sway::PoseAt(qreal round) const {
    return {.angle = _angle * std::sin(2 * std::numbers::pi * round)};
}

Motion::Pose Spin::PoseAt(qreal round) const {
    return {.angle = 360 * round};
}

Motion::Pose Pulse::PoseAt(qreal round) const {
    Pose pose{.scale = 1 + _amount * Swell(round)};
    if (_fade != 0) {
        pose.opacity = 1 - _fade * (1 - Swell(round));
    }
    return pose;
}

}  // namespace tarvelon

#include "moc_motions.cpp"
