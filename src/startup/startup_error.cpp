/*
 * Prints the reason and returns 2; ending the program is left to the caller.
 */
#include "startup/startup_error.h"

#include <fmt/format.h>

namespace tarvelon {

int Refuse(const std::exception& reason) {
    constexpr int RefusedExitCode = 2;
    fmt::print(stderr, "tarvelon: {}\n", reason.what());
    return RefusedExitCode;
}

}  // namespace tarvelon
