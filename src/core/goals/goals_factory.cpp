/*
 * Builds the next goal for the current world and sizes it by what the player earns.
 * GenerateNextGoal tries the preset at the world's goal index first and falls back to a kind drawn
 * from the templates. A drawn goal gets its start and target from Sized and then its reward from
 * GenerateGoalState, while a preset brings fixed values and has only its reward scaled. The
 * functions keep no state of their own; what they remember is the index in the world's record.
 */
#include "core/goals/goals_factory.h"

#include <algorithm>

#include "core/worlds/tarvelon_world_model.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "toolkit/double_formater.h"

namespace tarvelon::GoalsFactory {
namespace {

constexpr int TargetDigits = 2;
constexpr int FallbackTaps = 10;

// The current value begins at the start value, so progress begins at 0. The reward is left for the
// caller to set.
ActiveGoalState Between(Goal goal, double start, double target) {
    return {.GoalType = goal, .StartValue = start, .CurrentValue = start, .TargetValue = target};
}

// The share is a fraction of the present income: 200 a second with a share of 0.25 aims at 250
// before rounding.
ActiveGoalState Raising(Goal goal, double income, float share) {
    return Between(goal, income, DoubleFormater::Round(income + income * share, TargetDigits));
}

ActiveGoalState Upgrading(const UpgradeGoal& upgrade) {
    // An empty id means that no upgrade had levels left, and the range can also round to 0 levels.
    // Either way the result is a TapScreen goal, so callers must read the kind from the state and
    // not assume the one they asked for.
    if (upgrade.UpgradeId.empty() || upgrade.LevelsToAdd <= 0) {
        log::Error("Cannot create upgrade goal! Switch to default goal!");
        return Between(Goal::TapScreen, 0, FallbackTaps);
    }
    ActiveGoalState state = Between(Goal::UpgradeItem, upgrade.StartLevel, upgrade.StartLevel + upgrade.LevelsToAdd);
    state.ItemId = upgrade.UpgradeId;
    return state;
}

// The template's range means something different for each kind: a share of income for the two
// Increase kinds, seconds of passive income for ReceiveIncome and SpendIncome, levels for
// UpgradeItem, and otherwise the target itself. At 40 a second, a range value of 30 asks for 1200
// before rounding.
ActiveGoalState Sized(const GoalTemplate& goalTemplate, ICurrentWorldDataProvider& world) {
    const Goal goal = goalTemplate.GoalType;
    const double passive = world.CurrentWorldState().BasePassiveIncomePerSecond;
    switch (goal) {
        case Goal::IncreaseActiveIncome:
            return Raising(goal, world.CurrentWorldState().BaseActiveIncomePerSecond, goalTemplate.Range.Evaluate());
        case Goal::IncreasePassiveIncome:
            return Raising(goal, passive, goalTemplate.Range.Evaluate());
        case Goal::ReceiveIncome:
        case Goal::SpendIncome:
            return Between(goal, 0, DoubleFormater::Round(passive * goalTemplate.Range.Evaluate(), TargetDigits));
        case Goal::UpgradeItem:
            return Upgrading(GetRandomUpgradeGoal(goalTemplate, world));
        default:
            return Between(goal, 0, RoundToInt(goalTemplate.Range.Evaluate()));
    }
}

std::optional<ActiveGoalState> NextPreset(ICurrentWorldDataProvider& world, float rewardFactor) {
    const auto& presets = world.CurrentWorldModel().GoalsPresets;
    auto goal =
        presets ? presets->GetActiveGoalStateFromPreset(world.CurrentWorldState().WorldGoalIndex) : std::nullopt;
    if (!goal) {
        return std::nullopt;
    }
    goal->IncomeReward *= rewardFactor;
    // Only a purchase advances such a goal, and a player who is past it may have none left to make.
    if (goal->ItemId && world.GetUpgradeLevel(*goal->ItemId) >= goal->TargetValue) {
        // An upgrade at level 7 against a target of 5 gives 5 out of 5, so the reward can be
        // gathered at once.
        goal->CurrentValue = goal->TargetValue;
    }
    return goal;
}

std::optional<ActiveGoalState> NextDrawn(const GoalsTemplatesModel& templates, ICurrentWorldDataProvider& world,
                                         float rewardFactor) {
    const TarvelonWorldState& state = world.CurrentWorldState();
    std::vector<Goal> excluded;
    // Each kind in the record is left out, and that includes the goal that the caller is about to
    // replace.
    std::ranges::transform(state.ActiveGoals, std::back_inserter(excluded), &ActiveGoalState::GoalType);
    if (world.IsCurrentChapterRequirementsFinished()) {
        excluded.push_back(Goal::UpgradeItem);
    }
    const auto kinds = templates.GetAvailableGoalTypes(state.BasePassiveIncomePerSecond, excluded);
    if (kinds.empty()) {
        log::Error("Cannot generate active goal state with 0 available goal types!");
        return std::nullopt;
    }
    // The kinds come from the templates themselves, so GenerateGoalState finds a template for the
    // one picked.
    return GenerateGoalState(random::Pick(kinds), templates, world, rewardFactor);
}

}  // namespace

std::optional<ActiveGoalState> GenerateNextGoal(const GoalsTemplatesModel& templates, ICurrentWorldDataProvider& world,
                                                float rewardFactor) {
    auto goal = NextPreset(world, rewardFactor);
    if (!goal) {
        goal = NextDrawn(templates, world, rewardFactor);
    }
    if (goal) {
        // Drawn goals move the index too. With 3 presets, indices 0 to 2 give presets and 3
        // onwards gives drawn goals. The step is taken even if the caller drops the result, which
        // would lose a preset; a failure leaves the index as it was.
        ++world.CurrentWorldState().WorldGoalIndex;
    }
    return goal;
}

ActiveGoalState GenerateGoalState(Goal goal, const GoalsTemplatesModel& templates, ICurrentWorldDataProvider& world,
                                  float rewardFactor) {
    const GoalTemplate& goalTemplate = *templates.GetGoalTemplate(goal);
    const float rewardSeconds = goalTemplate.BasePassiveIncomeRewardFactor.Evaluate();
    ActiveGoalState state = Sized(goalTemplate, world);
    // 40 a second x 60 seconds x a factor of 1.5 pays 3600. A goal that fell back to TapScreen is
    // still paid by the template first asked for.
    state.IncomeReward = world.CurrentWorldState().BasePassiveIncomePerSecond * rewardSeconds * rewardFactor;
    return state;
}

UpgradeGoal GetRandomUpgradeGoal(const GoalTemplate& goalTemplate, ICurrentWorldDataProvider& world) {
    std::vector<UpgradeGoal> candidates;
    for (const auto set : world.CurrentWorldModel().UpgradesInChapter(world.CurrentChapterId())) {
        for (const TarvelonUpgradeInfo& upgrade : set) {
            if (const int level = world.GetUpgradeLevel(upgrade.Id); level < upgrade.MaxLevel) {
                // LevelsToAdd holds all the levels left at first and is cut to the template's
                // range after the pick. At level 7 of 10 there are 3 left, so a range value of 5
                // still gives 3 and the target never passes the maximum.
                candidates.push_back({upgrade.Id, level, upgrade.MaxLevel - level});
            }
        }
    }
    if (candidates.empty()) {
        return {};
    }
    UpgradeGoal goal = random::Pick(candidates);
    goal.LevelsToAdd = std::min(RoundToInt(goalTemplate.Range.Evaluate()), goal.LevelsToAdd);
    return goal;
}

}  // namespace tarvelon::GoalsFactory
