#include "view/animation/steady.h"

#include "view/animation/steps.h"

namespace tarvelon {

void Steady::Awake() {
    _subscriptions += engine::Loop().LateUpdated.Subscribe(this, &Steady::Follow);
}

void Steady::OnEnable() {
    Copy();
}

void Steady::Follow() {
    if (!IsActiveInHierarchy()) {
        return;
    }
    qreal units = 0;
    for (const Joint& joint : Joints()) {
        const qreal change = std::abs(joint.from.read(_of).toReal() - joint.shown.read(_to).toReal());
        units = std::max(units, change * joint.weight);
    }
    if (units > 0 && steps::IsMoveDue(units * steps::PixelsPerUnitOf(*_of))) {
        Copy();
    }
}

void Steady::Copy() {
    for (const Joint& joint : Joints()) {
        if (const QVariant value = joint.from.read(_of); value != joint.shown.read(_to)) {
            joint.shown.write(_to, value);
        }
    }
}

const std::vector<Steady::Joint>& Steady::Joints() {
    if (_joints.empty()) {
        for (auto weight = _weights.cbegin(); weight != _weights.cend(); ++weight) {
            const QByteArray name = weight.key().toUtf8();
            const QMetaObject& of = *_of->metaObject();
            const QMetaObject& to = *_to->metaObject();
            _joints.push_back({.from = of.property(of.indexOfProperty(name)),
                               .shown = to.property(to.indexOfProperty(name)),
                               .weight = weight.value().toReal()});
        }
    }
    return _joints;
}

}  // namespace tarvelon

#include "moc_steady.cpp"
