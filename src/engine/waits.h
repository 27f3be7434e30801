#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/scheduler.h"

namespace tarvelon {

/// Resumes in the next frame, after its update.
class [[nodiscard]] NextFrame : public detail::Wait {
public:
    NextFrame();
    bool IsOver(detail::Phase phase) override;

private:
    std::int64_t _startFrame;
};

/// Resumes at the end of this frame.
class [[nodiscard]] EndOfFrame : public detail::Wait {
public:
    bool IsOver(detail::Phase phase) override { return phase == detail::Phase::EndOfFrame; }
};

/// Resumes in the first later frame by which `seconds` of scaled time have passed.
class [[nodiscard]] Delay : public NextFrame {
public:
    explicit Delay(double seconds);
    bool IsOver(detail::Phase phase) override;

private:
    double _end;
};

/// Like `Delay`, but goes on while the time scale is 0.
class [[nodiscard]] UnscaledDelay : public NextFrame {
public:
    explicit UnscaledDelay(double seconds);
    bool IsOver(detail::Phase phase) override;

private:
    double _end;
};

/// Tests `condition` at once and then every frame, and goes on when it holds.
template <class Condition>
class [[nodiscard]] WaitUntil : public detail::Wait {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 frees the captures of an awaited lambda twice: capture pointers and references only");

public:
    explicit WaitUntil(Condition condition) : _condition(condition) {}

    bool await_ready() { return _condition(); }
    bool IsOver(detail::Phase phase) override { return phase == detail::Phase::AfterUpdate && _condition(); }

private:
    Condition _condition;
};

template <class Condition>
[[nodiscard]] auto WaitWhile(Condition condition) {
    return WaitUntil([condition] { return !condition(); });
}

}  // namespace tarvelon
