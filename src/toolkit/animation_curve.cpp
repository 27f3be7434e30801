/*
 * Evaluates a piecewise linear curve by binary search. ReadJson refuses keys out of order, because
 * the search in Evaluate relies on ascending time.
 */
#include "toolkit/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/json.h"

namespace tarvelon {

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0;
    }
    // Finds the first key later than `time`, so a time equal to a key's gives that key's value. Of
    // keys with the same time the last one counts, and the curve jumps there.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) {
        return Keys.front().Value;
    }
    if (next == Keys.end()) {
        return Keys.back().Value;
    }
    const Key& previous = *std::prev(next);
    // The divisor is above zero, as `next` is later than `time` and `previous` is not. With keys
    // (0, 0) and (2, 10), time 0.5 gives the fraction 0.25 and the value 2.5.
    return std::lerp(previous.Value, next->Value, (time - previous.Time) / (next->Time - previous.Time));
}

void AnimationCurve::ReadJson(const JsonReader& reader) {
    ReadValue(reader, Keys);
    if (!std::ranges::is_sorted(Keys, {}, &Key::Time)) {
        reader.Fail("the keys must be in ascending time");
    }
}

}  // namespace tarvelon
