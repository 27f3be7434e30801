#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace tarvelon {

/// Why a step could not be done, or did not hold.
class StepFailure : public std::runtime_error {
public:
    template <class... Values>
    explicit StepFailure(fmt::format_string<Values...> reason, Values&&... values)
        : std::runtime_error(fmt::format(reason, std::forward<Values>(values)...)) {}
};

}  // namespace tarvelon
