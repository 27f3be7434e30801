#include "view/animation/steady.h"

#include "view/animation/steps.h"

namespace tarvelon {

void Steady::Awake() {
    auto* item = qobject_cast<const QQuickItem*>(_to);
    _placed = item ? item : qobject_cast<const QQuickItem*>(_of);
    if (!_placed) {
        throw std::logic_error("A steady has no item to measure its pixels by");
    }
    _subscriptions += engine::Loop().LateUpdated.Subscribe(this, &Steady::Follow);
    // A weight may follow the size of what moves.
    connect(this, &Steady::weightsChanged, this, [this] { _joints.clear(); });
}

void Steady::OnEnable() {
    Copy();
}

void Steady::Follow() {
    if (!IsActiveInHierarchy()) {
        return;
    }
    bool isMoving = false;
    for (Joint& joint : Joints()) {
        const qreal value = joint.from.read(_of).toReal();
        isMoving = value != std::exchange(joint.last, value) || isMoving;
    }
    // Only on the frame it stops, so that whatever else sets the same numbers afterwards is left alone.
    if (std::exchange(_wasMoving, isMoving) && !isMoving) {
        Copy();
        return;
    }
    // Each on its own: a breath that lifts the arms visibly sooner than it stretches the body redraws the arms alone.
    std::optional<qreal> pixelsPerUnit;
    for (const Joint& joint : Joints()) {
        const qreal apart = std::abs(joint.last - joint.shown.read(_to).toReal());
        if (apart == 0) {
            continue;
        }
        if (!pixelsPerUnit) {
            pixelsPerUnit = steps::PixelsPerUnitOf(*_placed);
        }
        if (steps::IsMoveDue(apart * joint.weight * *pixelsPerUnit)) {
            joint.shown.write(_to, joint.last);
        }
    }
}

void Steady::Copy() {
    for (const Joint& joint : Joints()) {
        if (const QVariant value = joint.from.read(_of); value != joint.shown.read(_to)) {
            joint.shown.write(_to, value);
        }
    }
}

std::vector<Steady::Joint>& Steady::Joints() {
    if (_joints.empty()) {
        for (auto weight = _weights.cbegin(); weight != _weights.cend(); ++weight) {
            const QByteArray name = weight.key().toUtf8();
            const QMetaObject& of = *_of->metaObject();
            const QMetaObject& to = *_to->metaObject();
            const QMetaProperty from = of.property(of.indexOfProperty(name));
            _joints.push_back({.from = from,
                               .shown = to.property(to.indexOfProperty(name)),
                               .weight = weight.value().toReal(),
                               .last = from.read(_of).toReal()});
        }
    }
    return _joints;
}

}  // namespace tarvelon

#include "moc_steady.cpp"
