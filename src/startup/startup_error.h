#pragma once

#include <stdexcept>

namespace tarvelon {

/// Why the program cannot start, as one sentence for whoever started it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Prints the sentence on standard error and gives the exit code that goes with it.
int Refuse(const std::exception& reason);

}  // namespace tarvelon
