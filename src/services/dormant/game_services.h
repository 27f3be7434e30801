#pragma once

#include <string>

#include "engine/waits.h"
#include "toolkit/debug.h"

/// A store's sign-in and achievements, for a game that is in no store: it never signs in.
namespace tarvelon::game_services {

inline bool is_authenticated() {
    return false;
}
inline std::string auth_code() {
    return {};
}
inline bool has_auth_code() {
    return !auth_code().empty();
}
inline void show_achievements_ui() {}
inline void complete_basic_achievement(const std::string& /*id*/) {}

inline Task<> authenticate(bool /*manually*/) {
    co_await NextFrame();
}

inline Task<> request_server_side_access() {
    co_await NextFrame();
}

inline Task<> authenticate_and_request_server_side_access(bool /*manual_auth*/) {
    debug::log("is_authenticated(0):False");
    co_await authenticate(false);
    debug::log("is_authenticated(2):False");
}

}  // namespace tarvelon::game_services
