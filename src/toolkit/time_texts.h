#pragma once

#include <cstdint>
#include <string>

#include "engine/date_time.h"
#include "toolkit/utilities.h"

/// The older layer's durations and clock readings. The unit names come from its CSV localisation.
namespace tarvelon::helpers {

inline constexpr DateTime unix_epoch{};

/// "2h 5m". `num_values` limits the parts of a duration from an hour up to a day.
std::string seconds_to_formated_time(std::int64_t seconds, int num_values, bool short_names);
std::string seconds_to_formated_time(Ticks time_span, int num_values, bool short_names);
std::string time_span_to_formated_time(Ticks time_span, int num_values, bool short_names);
/// The same, with a negative duration shown as none.
std::string to_string_dhms(Ticks value, int num_values, bool short_names);
/// "01:05:09". The hours do not wrap.
std::string timespan_to_hms_string_OLD(Ticks time_span, bool no_h_if_zero);

inline DateTime to_datetime(std::int64_t value) {
    return json_date_time::from_unix_time(value);
}
inline std::int64_t to_long_in_seconds(DateTime time) {
    return json_date_time::to_unix_time(time);
}
inline std::int64_t to_long(DateTime time) {
    return to_long_in_seconds(time);
}

/// Milliseconds since local midnight.
int get_time_in_ms();

}  // namespace tarvelon::helpers
