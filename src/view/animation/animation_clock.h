#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

#include "engine/frame_loop.h"

namespace tarvelon {

/// Makes every Qt animation (clips, tweens, flicks) follow the engine's scaled time instead of the wall clock.
class AnimationClock final : private QAnimationDriver {
public:
    explicit AnimationClock(FrameLoop& loop);
    ~AnimationClock() override;

private:
    qint64 elapsed() const override;
    void Tick();

    FrameLoop& _loop;
    double _startTime;
    /// With only pauses running, Qt stops its driver and waits on a real timer; this one never lets it.
    QVariantAnimation _keepAlive;
    Subscription _frames;
};

}  // namespace tarvelon
