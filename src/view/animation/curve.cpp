/*
 * Evaluates the curve by copying its keys, in their given order, into a new toolkit curve on each
 * call.
 */
#include "view/animation/curve.h"

#include "toolkit/animation_curve.h"

namespace tarvelon {

float Curve::Evaluate(float x) const {
    AnimationCurve curve;
    for (const QVariant& key : _keys) {
        curve.Keys.push_back({static_cast<float>(key.toPointF().x()), static_cast<float>(key.toPointF().y())});
    }
    return curve.Evaluate(x);
}

}  // namespace tarvelon

#include "moc_curve.cpp"
