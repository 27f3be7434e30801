#pragma once

#include "core/clock/i_time_provider.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Seconds as "01:02:05". The hours go on past 24 and 99; less than nothing reads as zero.
std::string CountdownText(double seconds);

/// A countdown on the game clock, so it is right after any pause. Its root shows while it runs.
class ButtonTimer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(QQuickItem, timerRoot)
    TARVELON_FIELD(Label, timerText)
    TARVELON_VALUE(bool, autoHideOnFinish, true)

public:
    using Behaviour::Behaviour;

    void Construct(ITimeProvider& timeProvider) { _timeProvider = &timeProvider; }

    void StartTimer(float durationSeconds);
    /// Starts, or with no time left resets.
    void UpdateTimer(float durationSeconds);
    void ResetTimer();

    bool IsActive() const { return _timerValue > 0; }
    float TimeLeftSeconds() const;

Q_SIGNALS:
    void started();
    void finished();

protected:
    void Update() override;

private:
    void Draw();

    ITimeProvider* _timeProvider = nullptr;
    float _timerValue = 0;
    double _updateTime = 0;
    std::int64_t _lastUpdateSeconds = -1;
};

}  // namespace tarvelon
