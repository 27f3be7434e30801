#pragma once

#include <glm/vec2.hpp>
#include <variant>
#include <vector>

#include "toolkit/stream.h"

namespace tarvelon {

/// Touches that wait for the end of the frame.
class events {
public:
    struct begin_touch_event {
        glm::vec2 position;
    };
    struct touching_event {
        glm::vec2 position;
    };
    struct end_touch_event {
        glm::vec2 position;
    };
    using event_base = std::variant<begin_touch_event, touching_event, end_touch_event>;

    void add_event(event_base e) { m_events.push_back(e); }

    /// Sends the queue in order. When a receiver throws, the queue keeps its events.
    void late_update() {
        // By index, since a receiver may add to the queue while it is sent.
        for (std::size_t i = 0; i < m_events.size(); ++i) {  // NOLINT(modernize-loop-convert)
            on_event.send(event_base(m_events[i]));
        }
        m_events.clear();
    }

    stream<event_base> on_event;

private:
    std::vector<event_base> m_events;
};

}  // namespace tarvelon
