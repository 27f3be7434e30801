#include "engine/waits.h"

#include "engine/engine.h"

namespace tarvelon {
namespace {

/// Ten steps of 0.1 s add up to a hair less than a second; that must not cost a frame.
constexpr double RoundingSlack = 1e-7;

}  // namespace

NextFrame::NextFrame() : _startFrame(engine::FrameCount()) {}

bool NextFrame::IsOver(detail::Phase) {
    return engine::FrameCount() > _startFrame;
}

Delay::Delay(double seconds) : _end(engine::Time() + seconds - RoundingSlack) {}

bool Delay::IsOver(detail::Phase phase) {
    return NextFrame::IsOver(phase) && engine::Time() >= _end;
}

UnscaledDelay::UnscaledDelay(double seconds) : _end(engine::UnscaledTime() + seconds - RoundingSlack) {}

bool UnscaledDelay::IsOver(detail::Phase phase) {
    return NextFrame::IsOver(phase) && engine::UnscaledTime() >= _end;
}

}  // namespace tarvelon
