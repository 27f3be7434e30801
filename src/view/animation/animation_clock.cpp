/*
 * Drives Qt's animations from the frame loop, advancing them once at each late update by the
 * loop's time since construction.
 */
#include "view/animation/animation_clock.h"

#include <QCoreApplication>

namespace tarvelon {
namespace {

/// Qt starts an animation by a queued call that queues another.
void StartPendingAnimations() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

}  // namespace

AnimationClock::AnimationClock(FrameLoop& loop)
    : _loop(loop), _startTime(loop.Time()), _frames(loop.LateUpdated.Subscribe(this, &AnimationClock::Tick)) {
    install();
    _keepAlive.setStartValue(0);
    _keepAlive.setEndValue(0);
    // Looping without end between two equal values, it stays running and changes nothing.
    _keepAlive.setLoopCount(-1);
    _keepAlive.start();
    StartPendingAnimations();
}

AnimationClock::~AnimationClock() {
    _keepAlive.stop();
    StartPendingAnimations();
    uninstall();
}

qint64 AnimationClock::elapsed() const {
    // Seconds become milliseconds: a start at 2.0 and a time of 2.5 give 500.
    return qRound64((_loop.Time() - _startTime) * 1000);
}

void AnimationClock::Tick() {
    // Comes before the advance, so that animations started during this frame are registered when
    // time moves on.
    StartPendingAnimations();
    advance();
}

}  // namespace tarvelon
