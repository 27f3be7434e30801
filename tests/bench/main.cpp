#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "bench/targets.h"

namespace tarvelon {
namespace {

/// Keeps each benchmark's fastest repetition, the one that the rest of the machine disturbed least.
class FastestRuns final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                Run& fastest = _runs.try_emplace(run.benchmark_name(), run).first->second;
                fastest = Microseconds(run) < Microseconds(fastest) ? run : fastest;
            }
        }
    }

    bool Print(const SpeedTarget& target) const {
        const double figure = Measure(target.figure, Microseconds);
        const double floor = Measure(target.floor, Microseconds);
        return PrintRow(target.promise, fmt::format("{:.2f} us", figure), fmt::format("{:.2f} us", floor),
                        fmt::format("{:.2f}", figure / floor), fmt::format("ratio <= {}", target.ratio),
                        figure <= floor * target.ratio);
    }

    bool Print(const CounterTarget& target) const {
        const double figure = Measure(target.figure, [&](const Run& run) { return run.counters.at(target.counter); });
        return PrintRow(target.promise, fmt::format("{:g}", figure), "0", "-", fmt::format("<= {}", target.most),
                        figure <= target.most);
    }

    static bool PrintRow(std::string_view promise, std::string_view figure, std::string_view floor,
                         std::string_view ratio, std::string_view target, bool isMet = true) {
        fmt::print("{:<56}{:>14}{:>14}{:>8}  {}{}\n", promise, figure, floor, ratio, target, isMet ? "" : "  MISSED");
        return isMet;
    }

private:
    static double Microseconds(const Run& run) {
        return 1e6 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }

    /// A benchmark that did not run measures NaN, which meets no target.
    double Measure(const std::string& name, auto read) const {
        const auto run = _runs.find(name);
        return run == _runs.end() ? std::numeric_limits<double>::quiet_NaN() : static_cast<double>(read(run->second));
    }

    std::map<std::string, Run> _runs;
};

}  // namespace
}  // namespace tarvelon

int main(int argc, char** argv) {
    using namespace tarvelon;
    std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_min_time=0.1"};
    std::vector<char*> arguments{argv[0], defaults[0].data(), defaults[1].data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    argc = static_cast<int>(arguments.size());
    benchmark::Initialize(&argc, arguments.data());

    FastestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    bool areAllMet = FastestRuns::PrintRow("", "figure", "floor", "ratio", "target");
    for (const auto& target : Targets<CounterTarget>()) {
        areAllMet &= runs.Print(target);
    }
    for (const auto& target : Targets<SpeedTarget>()) {
        areAllMet &= runs.Print(target);
    }
    return areAllMet ? 0 : 1;
}
