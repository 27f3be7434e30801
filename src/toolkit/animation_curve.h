#pragma once

#include <vector>

#include "engine/record.h"

namespace tarvelon {

class JsonReader;

/// An authored function of one argument: straight between its keys, level before the first and after the last.
/// In JSON it is the list of its keys, in ascending time.
struct AnimationCurve {
    struct Key {
        float Time = 0;
        float Value = 0;
        TARVELON_RECORD(Time, Value)
    };

    std::vector<Key> Keys;

    /// 0 without keys.
    float Evaluate(float time) const;
    void ReadJson(const JsonReader& reader);
};

}  // namespace tarvelon
