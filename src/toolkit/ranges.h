#pragma once

#include "engine/random.h"
#include "engine/record.h"

namespace tarvelon {

/// A tuning value that is drawn at random, both bounds included.
struct FloatRange {
    float Min = 0;
    float Max = 0;
    TARVELON_RECORD(Min, Max)

    float Evaluate() const { return random::Range(Min, Max); }
};

/// A tuning value that is drawn at random; `Max` itself is never drawn.
struct IntRange {
    int Min = 0;
    int Max = 0;
    TARVELON_RECORD(Min, Max)

    int Evaluate() const { return random::Range(Min, Max); }
};

}  // namespace tarvelon
