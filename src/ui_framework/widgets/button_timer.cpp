/*
 * Counts down from a stored start time and duration instead of summing frames, so the time left
 * comes fresh from the clock. A duration above zero means that it runs; each update then redraws
 * the label or, with nothing left, resets. `Construct` must supply the clock before a timer
 * starts.
 */
#include "ui_framework/widgets/button_timer.h"

#include "engine/numbers.h"

namespace tarvelon {
namespace {

std::int64_t WholeSeconds(double seconds) {
    // Rounds to milliseconds before cutting to seconds, so 4.9996 reads as 5 but 4.9 as 4.
    return std::max<std::int64_t>(0, Saturate<std::int64_t>(std::round(seconds * 1000)) / 1000);
}

}  // namespace

std::string CountdownText(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void ButtonTimer::StartTimer(float durationSeconds) {
    _timerValue = durationSeconds;
    _updateTime = _timeProvider->TotalSeconds();
    // No drawn value is -1, so the next `Draw` is sure to write the text.
    _lastUpdateSeconds = -1;
    _timerRoot->setVisible(IsActive());
    Draw();
    Q_EMIT started();
}

void ButtonTimer::UpdateTimer(float durationSeconds) {
    if (durationSeconds > 0) {
        StartTimer(durationSeconds);
    } else {
        ResetTimer();
    }
}

void ButtonTimer::ResetTimer() {
    // Cleared before the signal, so a listener may start the timer again from `finished`, and a
    // second reset emits nothing.
    const bool wasActive = std::exchange(_timerValue, -1) > 0;
    if (_autoHideOnFinish) {
        _timerRoot->setVisible(false);
    }
    if (wasActive) {
        Q_EMIT finished();
    }
}

float ButtonTimer::TimeLeftSeconds() const {
    return _timerValue - static_cast<float>(_timeProvider->TotalSeconds() - _updateTime);
}

void ButtonTimer::Update() {
    if (!IsActive()) {
        return;
    }
    if (TimeLeftSeconds() <= 0) {
        ResetTimer();
    } else {
        Draw();
    }
}

void ButtonTimer::Draw() {
    const float left = TimeLeftSeconds();
    if (const std::int64_t whole = WholeSeconds(left); std::exchange(_lastUpdateSeconds, whole) != whole) {
        _timerText->SetText(CountdownText(left));
    }
}

}  // namespace tarvelon

#include "moc_button_timer.cpp"
