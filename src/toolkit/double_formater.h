#pragma once

#include <string>

namespace tarvelon {

/// The steps of 1000. Each name is also the key of the step's abbreviation.
enum class Exponent {
    Native,
    Thousands,
    Millions,
    Billions,
    Trillions,
    Quadrillions,
    Quintillions,
    Sextillion,
    Septillions,
    Octillion,
    Nonillion,
    Decillion,
    Undecillion,
    Duodecillion,
    Tredecillion,
    Quattuordecillion,
    Quindecillion,
    Sexdecillion,
    Septendecillion,
    Octodecillion,
    Novemdecillion,
    Vigintillion,
    Infinity
};

/// The one formatter of displayed amounts. The digits are the same under every system locale; the abbreviations
/// follow the player's language.
namespace DoubleFormater {

struct ScaledValue {
    float mantissa = 0;
    Exponent exponent = Exponent::Native;
};

/// 1234 gives "1.23K". Decimals are cut, not rounded, so that a balance never looks larger than it is.
std::string GetFormatedValue(double value, bool withFraction = true);
/// The value times 100, without a percent sign.
std::string GetFormatedPercent(double value);
/// A whole number with group separators and no abbreviation: 1200 gives "1,200".
std::string GetGroupedValue(double value);
/// Halves go to the even neighbour.
double Round(double value, int significantDigits);

/// A negative value is never scaled.
ScaledValue GetValueWithExponent(double value);
/// Empty for `Native`, and for a step that the string tables lack.
std::string ExponentToStringLocalized(Exponent exponent);

}  // namespace DoubleFormater
}  // namespace tarvelon
