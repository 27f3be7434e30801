#pragma once

#include <QElapsedTimer>
#include <string>

#include "platform/desktop/game_window.h"

namespace tarvelon::bench {

constexpr double FrameSeconds = 1 / GameWindow::FramesPerSecond;
constexpr double FrameMilliseconds = FrameSeconds * std::milli::den;

/// The processor time that all threads of this process have used. Unlike the clock, it does not count the neighbours.
double ProcessorMilliseconds();

/// Times work that never sleeps. The clock overstates it on a busy machine, and the processor time does when several
/// threads share the work, so the lesser of the two counts.
class Stopwatch {
public:
    Stopwatch() { _clock.start(); }

    double Milliseconds() const {
        return std::min(ProcessorMilliseconds() - _processor,
                        static_cast<double>(_clock.nsecsElapsed()) / std::micro::den);
    }

private:
    double _processor = ProcessorMilliseconds();
    QElapsedTimer _clock;
};

/// `process` is a process id.
double ResidentMegabytes(const std::string& process = "self");

}  // namespace tarvelon::bench
