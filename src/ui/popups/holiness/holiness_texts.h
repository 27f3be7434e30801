#pragma once

#include "view/drawing/label.h"

namespace tarvelon {

/// Writes a holiness level's number and its name.
inline void ShowHolinessLevel(int level, Label& counter, Label& name) {
    counter.SetKey("holiness_level", {std::to_string(level)});
    name.SetKey("Holiness_" + std::to_string(level));
}

}  // namespace tarvelon
