#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/json_cursor.h"

/// A text that is not of the form asked for throws `std::invalid_argument`, unless the result says so.
namespace tarvelon::helpers {

float string_to_float(std::string_view value);

/// Reads a text like 51°28'38"N. `direction` becomes "n", "s", "w" or "e", and stays as it is when none is given.
bool parse_degree_minutes_seconds(std::string_view value, float& degree, float& minutes, float& seconds,
                                  std::string& direction);
float combine_geographical_coordinates(float degree, float minutes, float seconds);

/// South and west are negative.
bool parse_singe_geo_coordinate(std::string_view latitude_or_longitude, float& result);

/// Reverses the order of the bytes: A1B2C3 gives C3B2A1.
std::string reverse_hex_string(std::string_view hex_value);
double hex_string_to_double(std::string_view hex_value);

std::string get_text_colorized_rich_format(std::string_view value, glm::vec4 color);
std::string get_last_word_dot_separated(std::string_view value);

/// Twenty hexadecimal digits, different each time.
std::string generate_unique_id();

/// Sets the member at a path like "a.b.c", making the objects on the way.
void deep_insert(Json& obj, std::string_view path, Json value);

/// Raw DEFLATE in Base64. Anything else makes `decompress` throw `std::runtime_error`.
namespace string_compression {

std::string compress(std::string_view uncompressedString);
std::string decompress(std::string_view compressedString);

}  // namespace string_compression
}  // namespace tarvelon::helpers
