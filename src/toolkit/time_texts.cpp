/*
 * Formats durations as localized unit texts or clock-like digits, and gives the local time of day.
 * The `Ticks` overloads reduce a span to whole seconds and pass it to the one function that
 * chooses which units appear.
 */
#include "toolkit/time_texts.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/numbers.h"
#include "toolkit/localization.h"

namespace tarvelon::helpers {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

std::int64_t WholeSeconds(Ticks span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

}  // namespace

std::string seconds_to_formated_time(std::int64_t seconds, int num_values, bool short_names) {
    const auto part = [short_names](std::int64_t count, const std::string& unit) {
        return fmt::format("{}{}{}", count, short_names ? "" : " ",
                           localization::localize((short_names ? "SHORT_" : "MID_") + unit));
    };
    const std::string hourPart = part(seconds % Day / Hour, "HOUR");
    const std::string minutePart = part(seconds % Hour / Minute, "MINUTE");
    std::string secondPart = part(seconds % Minute, "SECOND");
    // From a day up, the result is days and hours whatever `num_values` says: 90061 seconds give 1
    // day and 1 hour.
    if (seconds >= Day) {
        return part(seconds / Day, "DAY") + " " + hourPart;
    }
    if (seconds >= Hour && num_values >= 3) {
        return hourPart + " " + minutePart + " " + secondPart;
    }
    if (seconds >= Hour) {
        // Minutes appear only when two values are asked for and at least one full minute is left:
        // 7230 seconds give just 2 hours, 7260 give 2 hours and 1 minute.
        return num_values == 2 && seconds % Hour >= Minute ? hourPart + " " + minutePart : hourPart;
    }
    if (seconds >= Minute) {
        return seconds % Minute == 0 ? minutePart : minutePart + " " + secondPart;
    }
    return secondPart;
}

std::string seconds_to_formated_time(Ticks time_span, int num_values, bool short_names) {
    return seconds_to_formated_time(WholeSeconds(time_span), num_values, short_names);
}

std::string time_span_to_formated_time(Ticks time_span, int num_values, bool short_names) {
    return seconds_to_formated_time(time_span, num_values, short_names);
}

std::string to_string_dhms(Ticks value, int num_values, bool short_names) {
    // Negative spans count as zero. A float holds whole seconds exactly only up to 16777216, about
    // 194 days, so longer spans may shift slightly.
    const float seconds = std::max(static_cast<float>(ToSeconds(value)), 0.0f);
    return seconds_to_formated_time(Saturate<std::int64_t>(seconds), num_values, short_names);
}

std::string timespan_to_hms_string_OLD(Ticks time_span, bool no_h_if_zero) {
    const std::int64_t seconds = std::max<std::int64_t>(WholeSeconds(time_span), 0);
    const std::string tail = fmt::format("{:02}:{:02}", seconds % Hour / Minute, seconds % Minute);
    // Hours are not wrapped into days, so 90000 seconds give "25:00:00"; 3599 seconds with
    // `no_h_if_zero` give "59:59".
    return no_h_if_zero && WholeSeconds(time_span) / Hour == 0 ? tail : fmt::format("{:02}:{}", seconds / Hour, tail);
}

int get_time_in_ms() {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(time::now()).time_since_epoch().count();
    const std::tm local = fmt::localtime(static_cast<std::time_t>(now / 1000));
    // Counts from local midnight, so it falls back to 0 each day and stays near 86.4 million at
    // most, which fits an int.
    return static_cast<int>((local.tm_hour * Hour + local.tm_min * Minute + local.tm_sec) * 1000 + now % 1000);
}

}  // namespace tarvelon::helpers
