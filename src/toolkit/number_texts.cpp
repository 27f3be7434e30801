/*
 * Turns numbers into display texts: grouped digits, short forms with a suffix, a mantissa with its
 * power of ten, and English names for large powers. For the named forms, values below a million
 * become grouped digits; larger ones are printed by fmt in scientific notation, parsed back into
 * mantissa and power, and shifted until the power is a multiple of three. Nothing keeps state
 * between calls.
 */
#include "toolkit/number_texts.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarvelon::helpers {
namespace {

constexpr std::array UnitPrefixes = {"", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"};
constexpr std::array TensNames = {"illion",           "decillion",         "vigintillion",   "trigintillion",
                                  "quadragintillion", "quinquagintillion", "sexagintillion", "septuagintillion",
                                  "octogintillion",   "nonagintillion"};
constexpr std::array HundredsNames = {"", "centillion", "ducentillion"};
constexpr std::array FirstPrefixes = {"", "m", "b", "tr", "quadr", "quint", "sext", "sept", "oct", "non"};

constexpr std::size_t GroupSize = 3;
constexpr int MostSpaces = 3;
constexpr int ShownMantissaDigits = 3;
constexpr int NamedMantissaDigits = 5;

// Text that does not start with a number gives 0, because from_chars then leaves `value`
// untouched.
double Parse(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// Rounds half away from zero, as a reader of the decimal digits would, and drops trailing zeros.
std::string WithDecimalsUpTo(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    // Fifteen significant digits hide the binary error before rounding: 1.005 * 100 is
    // 100.49999999999999, which prints as 100.5, rounds to 101 and ends as 1.01.
    const double rounded = std::round(Parse(fmt::format("{:.15g}", value * scale))) / scale;
    // Adding 0.0 turns a negative zero into a plain one, so -0.001 with two decimals gives "0",
    // not "-0".
    std::string text = fmt::format("{:.{}f}", rounded + 0.0, decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text.ends_with('.') ? text.substr(0, text.size() - 1) : text;
}

std::string WithGroupedWholePart(const std::string& text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    return add_number_dividers(text.substr(0, point), ",") + text.substr(point);
}

/// Moves a mantissa that lies on a tie just past it, since fmt would round it to the even neighbour.
double PastTies(double value) {
    return value * (1 + 4 * std::numeric_limits<double>::epsilon());
}

}  // namespace

double clamp_big_number(double value) {
    // Only the upper side is bounded: finite negative values pass unchanged, while negative
    // infinity becomes the positive maximum.
    return std::isfinite(value) && value <= max_double_number ? value : max_double_number;
}

std::string add_number_dividers(std::string value, std::string_view divider, int most_dividers) {
    const std::size_t firstDigit = value.starts_with('-') ? 1 : 0;
    // Working from the right keeps the positions still to come valid after each insertion:
    // "1234567" gets a divider at 4, then at 1. The strict comparison keeps a divider from landing
    // before the first digit, as in "123" or "-123". Once `most_dividers` is used up, the
    // remaining leading digits stay ungrouped.
    for (std::size_t end = value.size(); end > firstDigit + GroupSize && most_dividers-- > 0; end -= GroupSize) {
        value.insert(end - GroupSize, divider);
    }
    return value;
}

std::string add_spaces(std::string value) {
    return add_number_dividers(std::move(value), " ", MostSpaces);
}

std::string to_formated_money_text(std::int64_t amount) {
    return add_number_dividers(fmt::to_string(amount), ",");
}

std::string to_short_number(std::int64_t number) {
    constexpr struct {
        std::int64_t unit;
        char suffix;
    } Steps[] = {{1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [unit, suffix] : Steps) {
        if (number >= unit) {
            const double scaled = static_cast<float>(number) / static_cast<double>(unit);
            return WithDecimalsUpTo(scaled, scaled < 10 ? 1 : 0) + suffix;
        }
    }
    return fmt::to_string(number);
}

void get_number_and_power_of_10(double value, double& number, double& power, int num_digits) {
    const std::string text = fmt::format("{:.{}e}", PastTies(clamped(value)), num_digits);
    // A negative exponent has no "e+", so the whole text is parsed as the number: 0.5 prints as
    // "5.000e-01" and gives 0.5 with power 0. Otherwise the plus is skipped because from_chars
    // would reject it.
    const std::size_t split = text.find("e+");
    number = Parse(text.substr(0, split));
    power = split == std::string::npos ? 0 : Parse(text.substr(split + 2));
}

number_and_power get_number_and_power_of_10(double value) {
    number_and_power split;
    get_number_and_power_of_10(value, split.number, split.power, ShownMantissaDigits);
    split.number_str_with_10 = fmt::format("{}*10", split.number);
    split.power_str = fmt::format("{}", split.power);
    return split;
}

void get_string_number_and_power_of_10(double value, std::string& out_value, std::string& out_power) {
    out_value = get_formated_number(value);
    out_power = get_formated_power_of_10(value);
}

std::string get_formated_number(double value) {
    return get_number_and_power_of_10(value).number_str_with_10;
}

std::string get_formated_power_of_10(double value) {
    return get_number_and_power_of_10(value).power_str;
}

std::string get_name_by_power_of_10(int power, bool scientific_notation) {
    if (scientific_notation) {
        return fmt::format("E{}", power);
    }
    // Power 6 gives index 1, "million"; power 36 gives index 11, "un" plus "decillion". From index
    // 300, which is power 903, `at` throws, but clamped values stop at power 307.
    const int index = (power - 3) / 3;
    if (index < 1) {
        return "";
    }
    if (index < 10) {
        return fmt::format("{}illion", FirstPrefixes[index]);
    }
    return fmt::format("{}{}", UnitPrefixes[index % 10],
                       index < 100 ? TensNames[index / 10] : HundredsNames.at(index / 100));
}

number_and_name get_number_and_name(double value, bool scientific_notation) {
    // The clamped value is tested so that a NaN takes the named branch as the maximum. Finite
    // negative values of any size stay here.
    if (clamped(value) < 1e6) {
        return {WithGroupedWholePart(WithDecimalsUpTo(value, value < 1000 ? 2 : 0)), ""};
    }
    double mantissa = 0;
    double power = 0;
    get_number_and_power_of_10(value, mantissa, power, NamedMantissaDigits);
    // 12345678 splits into 1.23457 and 7; the excess of 1 makes that 12.3457 and power 6, shown as
    // "12.346" and "million".
    const int excess = static_cast<int>(power) % 3;
    return {WithDecimalsUpTo(mantissa * std::pow(10, excess), ShownMantissaDigits),
            get_name_by_power_of_10(static_cast<int>(power) - excess, scientific_notation)};
}

std::string get_number_and_name_as_string(double value, bool scientific_notation) {
    const auto [number, name] = get_number_and_name(value, scientific_notation);
    return name.empty() ? number : number + " " + name;
}

std::string get_name_as_string(double value) {
    return get_number_and_name(value, false).m_name;
}

}  // namespace tarvelon::helpers
