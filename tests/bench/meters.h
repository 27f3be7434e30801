#pragma once

#include <string>

#include "platform/desktop/game_window.h"

namespace tarvelon::bench {

constexpr double FrameSeconds = 1 / GameWindow::FramesPerSecond;
constexpr double FrameMilliseconds = FrameSeconds * std::milli::den;

/// The processor time that all threads of this process have used. Unlike the clock, it does not count the neighbours.
double ProcessorMilliseconds();

/// `process` is a process id.
double ResidentMegabytes(const std::string& process = "self");

}  // namespace tarvelon::bench
