#pragma once

#include <cstdint>
#include <string_view>

#include "engine/date_time.h"
#include "engine/record.h"

// The older layer's small questions to the device.
namespace tarvelon {

namespace time {
/// The device's clock, in UTC.
DateTime now();
}  // namespace time

namespace internet_connection {
bool valid();
}

namespace clipboard_extension {
void copy_to_clipboard(std::string_view str);
}

namespace helpers {

/// Whether this build may start attribution, analytics and advertisements.
constexpr bool is_valid_store() {
    return true;
}

/// A touch after the first. The first has the id 0, and mouse buttons have negative ones.
constexpr bool is_invalid_ui_pointer(int pointer_id) {
    return pointer_id > 0;
}

template <class T>
T identity(T v) {
    return v;
}

}  // namespace helpers

/// A moment that is stored as whole seconds since 1970.
struct json_date_time {
    std::int64_t v = 0;
    TARVELON_RECORD(v)

    json_date_time() = default;
    json_date_time(DateTime moment) : v(to_unix_time(moment)) {}
    operator DateTime() const { return from_unix_time(v); }

    std::int64_t value() const { return v; }
    static DateTime from_unix_time(std::int64_t unix_time) { return DateTime(std::chrono::seconds(unix_time)); }
    /// Halves go to the even second.
    static std::int64_t to_unix_time(DateTime moment) {
        return std::chrono::round<std::chrono::seconds>(moment.time_since_epoch()).count();
    }
};

}  // namespace tarvelon
