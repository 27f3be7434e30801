#pragma once

#include <functional>

#include "driver/script.h"
#include "driver/witness.h"

namespace tarvelon {

using Condition = std::function<bool()>;

/// The condition that the next words spell; docs/driver.md lists them. Throws `StepFailure` for one that it does
/// not know.
Condition ReadCondition(Words& words, const Witness& witness);

}  // namespace tarvelon
