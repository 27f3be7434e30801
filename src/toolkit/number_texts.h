#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The older layer's ways to write a number. None of them depends on the system's locale.
namespace tarvelon::helpers {

inline constexpr double max_double_number = 1e307;

struct number_and_power {
    double number = 0;
    double power = 0;
    std::string number_str_with_10;
    std::string power_str;
};

struct number_and_name {
    std::string m_number;
    std::string m_name;
};

/// `max_double_number` in place of anything larger, infinite or not a number.
double clamp_big_number(double value);
inline double clamped(double value) {
    return clamp_big_number(value);
}

/// Groups the digits of an integer text in threes, from the right. A leading minus sign is not a digit.
std::string add_number_dividers(std::string value, std::string_view divider, int most_dividers = 6);
std::string add_spaces(std::string value);
std::string to_formated_money_text(std::int64_t amount);
/// 1500 gives "1.5K".
std::string to_short_number(std::int64_t number);

/// Splits 12345 into 1.235 and 4. A value below 1 stays whole, with the power 0.
void get_number_and_power_of_10(double value, double& number, double& power, int num_digits);
number_and_power get_number_and_power_of_10(double value);
void get_string_number_and_power_of_10(double value, std::string& out_value, std::string& out_power);
std::string get_formated_number(double value);
std::string get_formated_power_of_10(double value);

/// "million" for 6, "undecillion" for 36; nothing below a million.
std::string get_name_by_power_of_10(int power, bool scientific_notation);
number_and_name get_number_and_name(double value, bool scientific_notation);
std::string get_number_and_name_as_string(double value, bool scientific_notation);
std::string get_name_as_string(double value);

}  // namespace tarvelon::helpers
