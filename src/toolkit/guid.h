#pragma once

#include <string>

namespace tarvelon {

/// A random GUID as 36 characters. It draws nothing from the game's seeded stream, so no two installs share one.
std::string NewGuid();

}  // namespace tarvelon
