#pragma once

#include "engine/date_time.h"
#include "engine/json_cursor.h"

namespace tarvelon {

/// A moment that is stored as "2024-05-01T12:30:00", with a fraction when it has one. Unset, it is the year 1.
struct stored_date {
    DateTime value = FirstDateTime;

    void ReadJson(const JsonReader& reader);
    void WriteJson(JsonWriter writer) const;
};

/// A duration that is stored as "hh:mm:ss", with a sign, "days." and a fraction when it needs them.
struct stored_span {
    Ticks value{};

    void ReadJson(const JsonReader& reader);
    void WriteJson(JsonWriter writer) const;
};

}  // namespace tarvelon
