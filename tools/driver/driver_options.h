#pragma once

#include <QStringList>
#include <limits>

#include "driver/simulation.h"

namespace tarvelon {

struct DriverOptions {
    /// Its data folder is empty when none was given.
    Simulation::Setup setup;
    std::string scriptName;
    std::string script;
    int mostErrors = std::numeric_limits<int>::max();
    bool isVerbose = false;
    bool isProofreading = false;

    /// Nothing when `--help` or `--version` has been answered. Throws `StartupError`.
    static std::optional<DriverOptions> Read(const QStringList& arguments);
};

}  // namespace tarvelon
