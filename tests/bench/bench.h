#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvelon::bench {

/// A line of the table. Its target is met while `figure` is at most `mostRatio` times `floor`.
struct Row {
    std::string promise;
    std::string unit;
    double figure = 0;
    double floor = 0;
    double mostRatio = 1;
};

using Rows = std::vector<Row>;

struct Setup {
    /// A data folder with a late game in it. It is only ever copied.
    std::filesystem::path save;
    /// Does a little of everything, only to see that it works.
    bool isQuick = false;
    /// Also prints, on standard error, the single measurements behind a figure.
    bool isVerbose = false;
};

/// Each of these runs in a process of its own, so that nothing is warm from the one before. They throw when something
/// cannot be measured.
Rows MeasureStart(const Setup& setup);
Rows MeasureGrowth(const Setup& setup);
Rows MeasurePraying(const Setup& setup);
Rows MeasurePopups(const Setup& setup);
Rows MeasureMinimised(const Setup& setup);
Rows MeasureWindow(const Setup& setup);
Rows MeasureRules(const Setup& setup);

}  // namespace tarvelon::bench
