#pragma once

#include <functional>
#include <utility>

namespace tarvelon::helpers {

/// Calls its action once, when the ticks have used its duration up.
class timer {
public:
    timer(std::function<void()> on_time, float duration) : m_time(duration), m_on_time(std::move(on_time)) {}

    void tick(float dt) {
        m_time -= dt;
        if (m_time <= 0 && m_on_time) {
            std::exchange(m_on_time, nullptr)();
        }
    }

private:
    float m_time;
    std::function<void()> m_on_time;
};

}  // namespace tarvelon::helpers
