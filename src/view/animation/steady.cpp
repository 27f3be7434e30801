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
    for (auto weight = _weights.cbegin(); weight != _weights.cend(); ++weight) {
        const QByteArray name = weight.key().toUtf8();
        const qreal change = std::abs(_of->property(name).toReal() - _to->property(name).toReal());
        units = std::max(units, change * weight.value().toReal());
    }
    if (steps::IsMoveDue(units * steps::PixelsPerUnitOf(*_of))) {
        Copy();
    }
}

void Steady::Copy() {
    for (const QString& key : _weights.keys()) {
        const QByteArray name = key.toUtf8();
        _to->setProperty(name, _of->property(name));
    }
}

}  // namespace tarvelon

#include "moc_steady.cpp"
