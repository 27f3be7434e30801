#pragma once

#include "engine/engine.h"
#include "services/config.h"
#include "toolkit/touch_events.h"

namespace tarvelon {

/// What the older layer shares for the whole run.
struct context {
    static context& current() { return engine::Singleton<context>(); }

    events m_events;
    config m_config;
};

}  // namespace tarvelon
