/*
 * Turns moments and durations into the text form of the older record and back. Reading goes
 * through Parse, which checks the shape of the time of day before it hands the text to the date
 * library, and reports a bad text through the reader. Writing formats with the same patterns and
 * then drops a fraction that is all zeros. Both directions use the classic locale, so the player's
 * regional settings cannot change the stored text.
 */
#include "services/older/stored_time.h"

#include <date/date.h>
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/numbers.h"

namespace tarvelon {
namespace {

// Only a whole run of seven zeros goes: "12:30:00.0000000" becomes "12:30:00", while
// "12:30:00.5000000" stays as it is.
std::string WithoutEmptyFraction(std::string_view text) {
    const std::string_view empty = ".0000000";
    return std::string(text.ends_with(empty) ? text.substr(0, text.size() - empty.size()) : text);
}

/// The date library works with an unset number of seconds when it meets a time of day that breaks off.
bool HasWholeTimeOfDay(std::string_view text) {
    // Each 0 stands for any digit and the colons for themselves. A shorter text such as "12:30"
    // fails on its length. Ranges are not checked here, so "99:99:99" has the right shape.
    constexpr std::string_view Shape = "00:00:00";
    const auto fits = [](char letter, char shape) {
        return shape == '0' ? letter >= '0' && letter <= '9' : letter == shape;
    };
    return std::ranges::equal(text.substr(0, Shape.size()), Shape, fits);
}

template <class Time>
Time Parse(const JsonReader& reader, std::string_view text, const char* format) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Time time{};
    const bool hasDate = std::is_same_v<Time, DateTime>;
    // Without a T, find gives npos and adding 1 wraps round to 0, so the check starts at the
    // beginning. "2024-05-01" then fails, because its first eight letters do not have the shape of
    // a time.
    if (!HasWholeTimeOfDay(text.substr(hasDate ? text.find('T') + 1 : 0)) || !date::from_stream(stream, format, time)) {
        reader.Fail("expected a time");
    }
    return time;
}

}  // namespace

void stored_date::ReadJson(const JsonReader& reader) {
    value = Parse<DateTime>(reader, reader.String(), "%FT%T");
}

void stored_date::WriteJson(JsonWriter writer) const {
    writer.SetString(WithoutEmptyFraction(date::format(std::locale::classic(), "%FT%T", value)));
}

void stored_span::ReadJson(const JsonReader& reader) {
    std::string_view text = reader.String();
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const std::size_t dot = text.find('.');
    // A dot before the first colon ends the days; a later one begins the fraction. In "1.02:03:04"
    // the dot is at 1 and the colon at 4, so there are days; in "00:00:01.5" the dot is at 8 and
    // the colon at 2, so there are none. With no dot, npos is never the smaller.
    const bool hasDays = dot < text.find(':');
    const auto days = ParseNumber<std::uint16_t>(hasDays ? text.substr(0, dot) : "0");
    if (!days) {
        reader.Fail("expected a duration");
    }
    const Ticks length = std::chrono::days(*days) + Parse<Ticks>(reader, text.substr(hasDays ? dot + 1 : 0), "%T");
    // The sign covers the days and the time together: "-1.02:03:04" is minus 26 hours, 3 minutes
    // and 4 seconds.
    value = negative ? -length : length;
}

void stored_span::WriteJson(JsonWriter writer) const {
    // Splitting the absolute length keeps the days from being rounded away from zero. For minus
    // 26:03:04 the floor gives 1 day and leaves 02:03:04, written as "-1.02:03:04"; a length under
    // a day gets no days part.
    const Ticks length = std::chrono::abs(value);
    const auto days = std::chrono::floor<std::chrono::days>(length);
    writer.SetString(fmt::format("{}{}{}", value < Ticks() ? "-" : "",
                                 days.count() > 0 ? fmt::format("{}.", days.count()) : "",
                                 WithoutEmptyFraction(date::format(std::locale::classic(), "%T", length - days))));
}

}  // namespace tarvelon
