/*
 * Measures what a frame of the game rules costs in time and allocations, and what settling an
 * absence costs. Both benchmarks play a generated world whose number of upgrades is a parameter,
 * so that the cost at two sizes can be compared. The promises at the end tie benchmark names to
 * limits.
 */
#include <benchmark/benchmark.h>

#include "bench/targets.h"
#include "core/core_fixture.h"

namespace tarvelon {
namespace {

/// The small game with so many upgrades in its first chapter, all owned and one of them waiting for a level.
struct BusyGame : SmallGameRun {
    explicit BusyGame(std::int64_t upgradesCount) {
        std::vector<std::string> upgrades;
        upgrades.reserve(upgradesCount);
        for (int i = 0; i < upgradesCount; ++i) {
            upgrades.push_back(fmt::format(R"({{"Id": "one_upgrade_of_many_{}"}})", i));
        }
        game.Worlds.WorldModels[0] = FromJson<TarvelonWorldModel>(fmt::format(
            R"({{"IsMainWorld": true, "BaseValuePerSecond": 1, "UpgradesSetsByChapter": [{{"Upgrades": [{}]}}]}})",
            fmt::join(upgrades, ",")));
        Start();
        for (const auto& upgrade : World().CurrentWorldModel().UpgradesSetsByChapter[0].Upgrades) {
            State().SetUpgradeLevel(upgrade.Id, 1);
        }
        // The largest value there is keeps this level pending however long the game runs.
        State().SetUpgradeLevel("one_upgrade_of_many_0", 2, std::numeric_limits<std::int64_t>::max());
        RunFor(10);
    }
};

/// The frames are a millisecond of game time, and the game starts anew often enough that no timed offer comes due.
void OrdinaryFrames(benchmark::State& state) {
    constexpr int FramesPerGame = 5000;
    std::size_t allocations = 0;
    // One pass counts as 5,000 iterations, so the reported time is that of a single frame. A game
    // lives for 5,000 steps of 0.001, which is 5 seconds of game time.
    while (state.KeepRunningBatch(FramesPerGame)) {
        state.PauseTiming();
        {
            BusyGame run(state.range(0));
            const std::size_t before = Allocations();
            state.ResumeTiming();
            for (int frame = 0; frame < FramesPerGame; ++frame) {
                run.Step(0.001);
            }
            state.PauseTiming();
            allocations += Allocations() - before;
        }
        // Resumed only after the block has closed, so that taking the game down is not timed
        // either.
        state.ResumeTiming();
    }
    // The sum over all frames, not an average: a single allocation anywhere misses a target of 0.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(OrdinaryFrames)->Arg(10)->Arg(1000);

void Absence(benchmark::State& state) {
    BusyGame run(10);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's own loop
        // Moving the last processed time back makes the next step, itself of no length, settle the
        // whole absence. 31,536,000 seconds are 365 days.
        run.State().LastProcessTime -= static_cast<double>(state.range(0));
        run.Step(0);
        if (!run.World().AcceptAbsenceIncome(0)) {
            state.SkipWithError("no welcome-back income");
        }
    }
}
BENCHMARK(Absence)->Arg(120)->Arg(31'536'000);

// The names must be those that the library gives, function/argument without digit separators, or
// the lookup in rules.cpp throws.
const bool Promised[] = {
    Promise(CounterTarget{"Allocations in ordinary frames of all services", "OrdinaryFrames/1000", "allocations", 0}),
    Promise(SpeedTarget{"A frame with 1,000 upgrades, against 10", "OrdinaryFrames/1000", "OrdinaryFrames/10", 1.3}),
    Promise(SpeedTarget{"Settling a year away, against two minutes", "Absence/31536000", "Absence/120", 1.3}),
    Promise(SpeedTarget{"Settling a year away, against one frame", "Absence/31536000", OneFrame, 1}),
};

}  // namespace
}  // namespace tarvelon
