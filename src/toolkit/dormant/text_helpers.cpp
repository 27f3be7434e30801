#include "toolkit/dormant/text_helpers.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <nlohmann/json.hpp>

#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/text.h"
#include "toolkit/crypto.h"

namespace tarvelon::helpers {
namespace {

/// A negative window size makes zlib leave its wrapper out.
constexpr int RawDeflateWindow = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;

std::vector<std::string> split_coordinate(std::string_view value) {
    constexpr std::string_view DegreeSign = "°";
    constexpr std::string_view Separators = "*'\"\\\t\n\r";
    std::vector<std::string> parts(1);
    while (!value.empty()) {
        const bool isDegreeSign = value.starts_with(DegreeSign);
        if (isDegreeSign || Separators.find(value.front()) != std::string_view::npos) {
            parts.emplace_back();
        } else if (value.front() != ' ') {
            parts.back() += value.front();
        }
        value.remove_prefix(isDegreeSign ? DegreeSign.size() : 1);
    }
    return parts;
}

int hex_digit(char letter) {
    int digit = 0;
    if (std::from_chars(&letter, &letter + 1, digit, 16).ec != std::errc()) {
        throw std::invalid_argument(fmt::format("'{}' is not a hexadecimal digit", letter));
    }
    return digit;
}

/// Runs `step` over all of `input`, then ends the stream with `end`.
std::string pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int (*end)(z_stream*)) {
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());  // NOLINT(*-reinterpret-cast): zlib reads bytes
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        std::array<Bytef, 4096> chunk{};
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, Z_FINISH);
        if (status != Z_STREAM_END && stream.avail_out > 0) {
            throw std::runtime_error(stream.msg ? stream.msg : "the compressed text is cut short");
        }
        output.append(chunk.begin(), chunk.end() - stream.avail_out);
    }
    return output;
}

}  // namespace

float string_to_float(std::string_view value) {
    value = Trim(value);
    const auto number = ParseNumber<float>(value.substr(value.starts_with('+') ? 1 : 0));
    return number ? *number : throw std::invalid_argument(fmt::format("\"{}\" is not a number", value));
}

bool parse_degree_minutes_seconds(std::string_view value, float& degree, float& minutes, float& seconds,
                                  std::string& direction) {
    const auto parts = split_coordinate(value);
    if (parts.size() < 4) {
        return false;
    }
    degree = string_to_float(parts[0]);
    minutes = string_to_float(parts[1]);
    seconds = string_to_float(parts[2]);
    const auto compass = std::find_if(parts.begin() + 3, parts.end(), [](const std::string& part) {
        return part.size() == 1 && part.find_first_of("NnSsWwEe") == 0;
    });
    if (compass != parts.end()) {
        direction = static_cast<char>(std::tolower(compass->front()));
    }
    return true;
}

float combine_geographical_coordinates(float degree, float minutes, float seconds) {
    return degree + minutes / 60 + seconds / 3600;
}

bool parse_singe_geo_coordinate(std::string_view latitude_or_longitude, float& result) {
    float degree = 0;
    float minutes = 0;
    float seconds = 0;
    std::string direction;
    if (!parse_degree_minutes_seconds(latitude_or_longitude, degree, minutes, seconds, direction)) {
        return false;
    }
    const float angle = combine_geographical_coordinates(degree, minutes, seconds);
    result = direction == "s" || direction == "w" ? -angle : angle;
    return true;
}

std::string reverse_hex_string(std::string_view hex_value) {
    if (hex_value.size() % 2 != 0) {
        throw std::invalid_argument("A hexadecimal text must have an even length");
    }
    std::ranges::for_each(hex_value, hex_digit);
    std::string reversed;
    for (std::size_t end = hex_value.size(); end > 0; end -= 2) {
        reversed += hex_value.substr(end - 2, 2);
    }
    return reversed;
}

double hex_string_to_double(std::string_view hex_value) {
    double sum = 0;
    for (const char letter : hex_value) {
        sum = sum * 16 + hex_digit(letter);
    }
    return sum;
}

std::string get_text_colorized_rich_format(std::string_view value, glm::vec4 color) {
    const auto byte = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
    return fmt::format("<color=\"#{:02X}{:02X}{:02X}\">{}</color>", byte(color.r), byte(color.g), byte(color.b), value);
}

std::string get_last_word_dot_separated(std::string_view value) {
    const auto dot = value.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? value : value.substr(dot + 1));
}

std::string generate_unique_id() {
    const std::uint64_t head = random::Stream().Next();
    return fmt::format("{:016x}{:04x}", head, random::Range(0, 0x10000));
}

void deep_insert(Json& obj, std::string_view path, Json value) {
    if (!obj.is_object()) {
        throw std::invalid_argument(fmt::format("Cannot insert \"{}\" into a value that is not an object", path));
    }
    const auto dot = path.find('.');
    const std::string name(path.substr(0, dot));
    if (dot == std::string_view::npos) {
        obj[name] = std::move(value);
    } else {
        deep_insert(obj.emplace(name, Json::object()).first.value(), path.substr(dot + 1), std::move(value));
    }
}

std::string string_compression::compress(std::string_view uncompressedString) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RawDeflateWindow, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    return crypto::ToBase64(pump(stream, uncompressedString, deflate, deflateEnd));
}

std::string string_compression::decompress(std::string_view compressedString) {
    const std::string bytes = crypto::FromBase64(compressedString);
    z_stream stream{};
    inflateInit2(&stream, RawDeflateWindow);
    return pump(stream, bytes, inflate, inflateEnd);
}

}  // namespace tarvelon::helpers
