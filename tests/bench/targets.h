#pragma once

#include <string>
#include <vector>

namespace tarvelon {

/// A promise about speed: the benchmark `figure` takes at most `ratio` times as long as the benchmark `floor`.
/// Comparing two measurements of one run keeps the verdict independent of the machine.
struct SpeedTarget {
    std::string promise;
    std::string figure;
    std::string floor;
    double ratio = 1;
};

/// As a floor: the time that the window has for a frame.
constexpr const char* OneFrame = "one frame";

/// A promise that a counter of the benchmark `figure` stays at or below `most`.
struct CounterTarget {
    std::string promise;
    std::string figure;
    std::string counter;
    double most = 0;
};

template <class Target>
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

/// Adds a row to the table; for initialising a constant beside the benchmarks that it names.
template <class Target>
bool Promise(Target target) {
    Targets<Target>().push_back(std::move(target));
    return true;
}

/// How often this process has called `operator new` so far.
std::size_t Allocations();

}  // namespace tarvelon
