#include "view/animation/curve.h"

namespace tarvelon {

float Curve::Evaluate(float x) const {
    QPointF before = _keys.value(0).toPointF();
    for (const QVariant& key : _keys) {
        const QPointF after = key.toPointF();
        if (x >= before.x() && x < after.x()) {
            return static_cast<float>(std::lerp(before.y(), after.y(), (x - before.x()) / (after.x() - before.x())));
        }
        if (x >= after.x()) {
            before = after;
        }
    }
    return static_cast<float>(before.y());
}

}  // namespace tarvelon

#include "moc_curve.cpp"
