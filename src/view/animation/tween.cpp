/*
 * Starts animations as children of the object they serve, so they go when it goes, and each
 * deletes itself on stopping. To and Run both build the animation and leave timing and start to
 * Launch. Since they are children, Kill can find them again without any list being kept.
 */
#include "view/animation/tween.h"

#include <QPropertyAnimation>

#include "engine/numbers.h"

namespace tarvelon::tween {
namespace {

void Launch(QVariantAnimation& animation, double seconds, const QEasingCurve& easing) {
    animation.setDuration(std::max(0, RoundToInt(seconds * 1000)));
    animation.setEasingCurve(easing);
    animation.start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

void To(QObject* target, const char* property, const QVariant& value, double seconds, const QEasingCurve& easing) {
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setEndValue(value);
    Launch(*animation, seconds, easing);
}

void Run(QObject* owner, double seconds, std::function<void(float)> step, const QEasingCurve& easing) {
    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0f);
    animation->setEndValue(1.0f);
    // With no time to run there is nothing to ease, so the final value is delivered here. This has
    // to come before std::move below empties the function.
    if (seconds <= 0) {
        step(1);
    }
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                     [step = std::move(step)](const QVariant& progress) { step(progress.toFloat()); });
    Launch(*animation, seconds, easing);
}

// Tweens of child objects keep running, because just the direct children are searched.
void Kill(QObject* owner) {
    std::ranges::for_each(owner->findChildren<QVariantAnimation*>(Qt::FindDirectChildrenOnly),
                          &QVariantAnimation::stop);
}

}  // namespace tarvelon::tween
