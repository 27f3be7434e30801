/*
 * Runs the registered benchmarks in this process and turns their results into rows. The library
 * hands each repetition to FastestRuns, which keeps one run for each benchmark name. Only when all
 * have run are the targets looked up by those names.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "bench/bench.h"
#include "bench/meters.h"
#include "bench/targets.h"

namespace tarvelon::bench {
namespace {

/// Keeps each benchmark's fastest repetition, the one that the rest of the machine disturbed least.
class FastestRuns final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With several repetitions the library also reports aggregates such as the mean, which
            // are passed over. A benchmark that only ever failed is never stored, so Measure says
            // that it did not run.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // The first run is stored and then compared with itself; later ones replace it
                // only when faster.
                Run& fastest = _runs.try_emplace(run.benchmark_name(), run).first->second;
                fastest = Microseconds(run) < Microseconds(fastest) ? run : fastest;
            }
        }
    }

    Row ToRow(const SpeedTarget& target) const {
        // OneFrame names no benchmark but the length of a frame: 0.02 seconds would be 20,000 us.
        const double floor =
            target.floor == OneFrame ? FrameSeconds * std::micro::den : Measure(target.floor, Microseconds);
        return {target.promise, "us", Measure(target.figure, Microseconds), floor, target.ratio};
    }

    Row ToRow(const CounterTarget& target) const {
        const auto counter = [&target](const Run& run) { return run.counters.at(target.counter); };
        // The ratio stays at 1, so `most` is the limit itself. The empty unit marks a count, which
        // holds in quick runs too.
        return {target.promise, "", Measure(target.figure, counter), target.most};
    }

private:
    static double Microseconds(const Run& run) {
        // The accumulated time is in seconds for all iterations: 0.05 over 10,000 of them is 5 us.
        return 1e6 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }

    double Measure(const std::string& name, auto read) const {
        const auto run = _runs.find(name);
        return run != _runs.end() ? static_cast<double>(read(run->second))
                                  : throw std::runtime_error("The benchmark " + name + " did not run.");
    }

    std::map<std::string, Run> _runs;
};

}  // namespace

Rows MeasureRules(const Setup& setup) {
    std::string words[] = {"rules", fmt::format("--benchmark_repetitions={}", setup.isQuick ? 1 : 5),
                           fmt::format("--benchmark_min_time={}", setup.isQuick ? 0.001 : 0.05)};
    // The library takes the arguments as a program's own, so the first word stands where the
    // program's name would.
    std::array arguments{words[0].data(), words[1].data(), words[2].data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());

    FastestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    Rows rows;
    const auto add = [&](const auto& target) { rows.push_back(runs.ToRow(target)); };
    std::ranges::for_each(Targets<CounterTarget>(), add);
    std::ranges::for_each(Targets<SpeedTarget>(), add);
    return rows;
}

}  // namespace tarvelon::bench
