#include "toolkit/dormant/events_bus.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace tarvelon {

EventsBus& EventsBus::Instance() {
    return engine::Singleton<EventsBus>();
}

void EventsBus::Publish(std::shared_ptr<const IEvent> event) {
    Perform([this, event = std::move(event)] { Deliver(*event); });
}

void EventsBus::Perform(std::function<void()> action) {
    if (std::exchange(_isLocked, true)) {
        _deferredActions.push_back(std::move(action));
        return;
    }
    action();
    while (!_deferredActions.empty()) {
        const auto next = std::move(_deferredActions.front());
        _deferredActions.pop_front();
        next();
    }
    _isLocked = false;
}

void EventsBus::Remove(const void* key) {
    std::erase_if(_listeners, [key](const Listener& listener) { return listener.key == key; });
}

void EventsBus::Deliver(const IEvent& event) {
    // By index and from a copy: a handler may clear the bus.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {  // NOLINT(modernize-loop-convert)
        try {
            if (_listeners[i].type == typeid(event)) {
                Listener(_listeners[i]).call(event);
            }
        } catch (const std::exception& failure) {
            log::Exception(failure);
        }
    }
}

}  // namespace tarvelon
