#include "toolkit/double_formater.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/enum_names.h"
#include "engine/numbers.h"
#include "engine/ports/i_strings.h"
#include "toolkit/number_texts.h"

namespace tarvelon::DoubleFormater {
namespace {

constexpr double StepFactor = 1000;

/// Works in single precision, in which 2.3 times 10 is 23 and not just short of it.
std::string CutToDecimals(float mantissa, int decimals) {
    const float scale = decimals == 2 ? 100 : 10;
    const float scaled = std::floor(mantissa * scale);
    return std::isfinite(scaled) ? fmt::format("{:.{}f}", double{scaled} / scale + 0.0, decimals)
                                 : GetGroupedValue(mantissa);
}

int DecimalsOf(ScaledValue value) {
    const int wholeDigits = value.mantissa < 10 ? 1 : value.mantissa < 100 ? 2 : 3;
    const int shownDigits = value.exponent == Exponent::Native ? 2 : 3;
    return std::max(shownDigits - wholeDigits, 0);
}

std::string WithAbbreviation(const std::string& number, Exponent exponent) {
    return (exponent == Exponent::Infinity ? "" : number) + ExponentToStringLocalized(exponent);
}

}  // namespace

std::string GetFormatedValue(double value, bool withFraction) {
    // A fine for a clock set far back can leave a balance below zero.
    if (value < 0) {
        return "-" + GetFormatedValue(-value, withFraction);
    }
    const ScaledValue scaled = GetValueWithExponent(value);
    const int decimals = withFraction ? DecimalsOf(scaled) : 0;
    return WithAbbreviation(decimals > 0 ? CutToDecimals(scaled.mantissa, decimals) : GetGroupedValue(scaled.mantissa),
                            scaled.exponent);
}

std::string GetFormatedPercent(double value) {
    const auto [mantissa, exponent] = GetValueWithExponent(value * 100);
    const bool withDecimal = exponent != Exponent::Native && mantissa < 10;
    return WithAbbreviation(
        withDecimal ? fmt::format("{:.1f}", std::round(mantissa * 10) / 10) : GetGroupedValue(mantissa), exponent);
}

std::string GetGroupedValue(double value) {
    if (!std::isfinite(value)) {
        return NumberText(value);
    }
    const std::string digits = fmt::format("{:.0f}", std::round(value) + 0.0);
    return helpers::add_number_dividers(digits, ",", std::numeric_limits<int>::max());
}

double Round(double value, int significantDigits) {
    if (value == 0 || !std::isfinite(value)) {
        return value;
    }
    // Only whole powers of ten are exact, so a large value is divided rather than multiplied by a fraction.
    const double shift = significantDigits - 1 - std::floor(std::log10(std::abs(value)));
    const double scale = std::pow(10, std::abs(shift));
    return shift >= 0 ? std::nearbyint(value * scale) / scale : std::nearbyint(value / scale) * scale;
}

ScaledValue GetValueWithExponent(double value) {
    int step = 0;
    for (; value > StepFactor && step < static_cast<int>(Exponent::Infinity); ++step) {
        value /= StepFactor;
    }
    const bool fits = !(std::abs(value) > std::numeric_limits<float>::max());
    return {static_cast<float>(fits ? value : std::copysign(HUGE_VAL, value)), static_cast<Exponent>(step)};
}

std::string ExponentToStringLocalized(Exponent exponent) {
    if (exponent == Exponent::Native) {
        return "";
    }
    const IStrings& strings = engine::Port<IStrings>();
    return strings.Has(EnumName(exponent)) ? strings.Get(EnumName(exponent)) : "";
}

}  // namespace tarvelon::DoubleFormater
