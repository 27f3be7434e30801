/*
 * Moves the goals in the current world's record forward and replaces a goal once its reward is
 * taken. Progress comes from events, through Advance or OnUpgradeBought, and from Tick, which
 * measures income and time; both end in SetValue, which tells listeners when a goal crosses its
 * target. The record holds the data and _goals holds one view for each place, so a change in the
 * number of saved goals needs RebuildList. Initialize empties the views, and without them
 * GoalsCount is 0, so no progress is made until FillWhenIncomeIsKnown has finished.
 */
#include "core/goals/current_world_goals_service.h"

#include <algorithm>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/game/tarvelon_game_model.h"
#include "core/goals/goals_factory.h"
#include "core/shop/i_shop_service.h"
#include "engine/engine.h"
#include "engine/enum_names.h"
#include "engine/lookup.h"
#include "engine/waits.h"
#include "services/mmp.h"

namespace tarvelon {

CurrentWorldGoalsService::CurrentWorldGoalsService(const GoalsTemplatesModel& templates,
                                                   const TarvelonGameModel& gameModel, ICurrentWorldDataProvider& world,
                                                   IGameStateDataProvider& gameState, IWorldBonusesService& bonuses,
                                                   IShopService& shop)
    : _templates(templates), _gameModel(gameModel), _world(world), _factors(shop.ShopModel(), gameState) {
    using Self = CurrentWorldGoalsService;
    // The list reads the old world's record, which the switch frees when that world was an event that has ended.
    _subscriptions += gameState.ActiveWorldChangeRequested.Subscribe([this](int) { _goals.clear(); });
    _subscriptions += gameState.ActiveWorldChanged.Subscribe(this, &Self::Initialize);
    _subscriptions += gameState.PermanentUpgradeBought.Subscribe(this, &Self::OnPermanentUpgradeBought);
    FollowWorld();
    FollowBonuses(bonuses);
}

void CurrentWorldGoalsService::Initialize() {
    // -1 means that there is no earlier balance to compare with. ValueAfterFrame then counts
    // nothing as received, so the new world's whole balance is not taken for earnings.
    _previousWorldIncomeValue = -1;
    _goals.clear();
    _tasks.Restart(FillWhenIncomeIsKnown());
}

void CurrentWorldGoalsService::Tick() {
    for (int index = 0; index < GoalsCount(); ++index) {
        SetValue(index, ValueAfterFrame(*SavedGoal(index)));
    }
    // Moving the baseline inside the loop would leave the goals in later places with nothing
    // received.
    _previousWorldIncomeValue = _world.CurrentIncome();
}

int CurrentWorldGoalsService::GoalsCount() const {
    // The two lengths can differ: after a clear the views are gone while the record still has its
    // goals.
    return static_cast<int>(std::min(_goals.size(), SavedGoals().size()));
}

// The pointers lead into _goals, so they last only until the next RebuildList, Initialize or
// request to change the world.
std::vector<const IGoal*> CurrentWorldGoalsService::GetActiveGoals() const {
    std::vector<const IGoal*> goals;
    for (int index = 0; index < GoalsCount(); ++index) {
        goals.push_back(&_goals[index]);
    }
    return goals;
}

const IGoal* CurrentWorldGoalsService::GetActiveGoal(int index) const {
    return index >= 0 && index < GoalsCount() ? &_goals[index] : nullptr;
}

int CurrentWorldGoalsService::FulfilledGoalsCount() const {
    const auto goals = GetActiveGoals();
    return static_cast<int>(std::ranges::count_if(goals, &IGoal::IsFulfilled));
}

bool CurrentWorldGoalsService::GatherGoalReward(int index) {
    const IGoal* const goal = GetActiveGoal(index);
    if (!goal || !goal->IsFulfilled()) {
        return false;
    }
    // The goal is a view of the saved place, so its kind and reward must be read before that place
    // is overwritten or erased below.
    mmp::goals(goal->GoalType(), _world.CurrentWorldId(), _world.CurrentWorldType(), mmp::TutorialAction::complete);
    _world.CurrentWorldState().CurrentValue += goal->Reward();

    // The gathered goal is still in the record here, so its kind is left out if the successor is
    // drawn.
    if (const auto next = GenerateGoal()) {
        *SavedGoal(index) = *next;
        // The reward has just raised the balance. A fresh baseline keeps it from counting as
        // income for the new goal: with 100 before and a reward of 50, the next frame measures
        // from 150.
        if (next->GoalType == Goal::ReceiveIncome) {
            _previousWorldIncomeValue = _world.CurrentIncome();
        }
    } else {
        // Without a successor the place goes away. The goals behind it move up by one, and the
        // rebuild drops the surplus view.
        SavedGoals().erase(SavedGoals().begin() + index);
        RebuildList();
    }
    // Raised last, so listeners that ask for the goals find the successor or the shortened list.
    GoalGathered.Raise(index);
    return true;
}

void CurrentWorldGoalsService::RegenerateAllGoals() {
    // Goals are replaced in place, so the views stay valid. A place for which nothing can be
    // generated keeps its old goal.
    for (int index = 0; index < GoalsCount(); ++index) {
        if (const auto next = GenerateGoal()) {
            *SavedGoal(index) = *next;
        }
    }
}

void CurrentWorldGoalsService::FollowWorld() {
    _subscriptions += _world.UpgradeBought.Subscribe(this, &CurrentWorldGoalsService::OnUpgradeBought);
    _subscriptions += _world.IncomeSpent.Subscribe([this](double spent) { Advance(Goal::SpendIncome, spent); });
    _subscriptions += _world.ActiveStateChanged.Subscribe([this](bool isActive) {
        if (isActive) {
            Advance(Goal::TapScreen, 1);
        }
    });
}

void CurrentWorldGoalsService::FollowBonuses(IWorldBonusesService& bonuses) {
    // The returned handler has its own copy of the kind, so it stays valid after this method ends.
    // An update with time left counts 1, and one with none left counts 0.
    const auto counting = [this](Goal kind) {
        return [this, kind](float secondsLeft) { Advance(kind, secondsLeft > 0 ? 1 : 0); };
    };
    _subscriptions += bonuses.DoubleActiveIncomeBonusDurationUpdated.Subscribe(counting(Goal::DoubleActivePrayers));
    _subscriptions += bonuses.DoublePassiveIncomeBonusDurationUpdated.Subscribe(counting(Goal::DoublePassivePrayers));
    _subscriptions += bonuses.QuickTimeDonateGathered.Subscribe(
        [this](glm::vec3, const std::string& collectableId, const std::string& boosterId) {
            if (collectableId.empty() && boosterId.empty()) {
                Advance(Goal::CollectPrayers, 1);
            }
        });
}

void CurrentWorldGoalsService::OnUpgradeBought(const std::string& upgradeId, int /*previousLevel*/, int newLevel) {
    for (int index = 0; index < GoalsCount(); ++index) {
        if (const auto& goal = *SavedGoal(index); goal.GoalType == Goal::UpgradeItem && goal.ItemId == upgradeId) {
            // The goal holds absolute levels, so the new level is stored and not added: a goal
            // from level 3 to 5 reads 4 after one purchase.
            SetValue(index, newLevel);
        }
    }
}

void CurrentWorldGoalsService::OnPermanentUpgradeBought(const std::string& upgradeId, PermanentUpgrade kind,
                                                        int /*newLevel*/) {
    if (kind == PermanentUpgrade::GoalRewardsValue) {
        // Saved rewards already contain the factor from when they were made, so they are scaled by
        // the growth alone, while new goals get the whole factor. A reward of 100 with a growth of
        // 1.2 becomes 120.
        for (ActiveGoalState& goal : SavedGoals()) {
            goal.IncomeReward *= _factors.GrowthFrom(upgradeId);
        }
    }
}

Task<> CurrentWorldGoalsService::FillWhenIncomeIsKnown() {
    // Drawn goals take their rewards, and some their targets, from the base passive income. At 0
    // they would pay nothing, and a ReceiveIncome goal would be fulfilled at once.
    co_await WaitUntil([this] {
        const TarvelonWorldState& state = _world.CurrentWorldState();
        return !state.IsDirty && state.BasePassiveIncomePerSecond > 0;
    });
    _previousWorldIncomeValue = _world.CurrentIncome();

    // Nothing could ever advance a goal of an unknown kind, so it would hold its place for good.
    std::erase_if(SavedGoals(), [](const ActiveGoalState& goal) { return EnumName(goal.GoalType).empty(); });
    // Only free places are filled: 1 saved goal with 3 wanted makes two more. Each is pushed
    // before the next is generated, because the factory reads the record to leave out the kinds
    // already there.
    while (std::ssize(SavedGoals()) < _gameModel.WorldGoalsCount) {
        const auto next = GenerateGoal();
        if (!next) {
            break;
        }
        SavedGoals().push_back(*next);
    }
    RebuildList();
}

std::optional<ActiveGoalState> CurrentWorldGoalsService::GenerateGoal() {
    return GoalsFactory::GenerateNextGoal(_templates, _world, _factors.Of(PermanentUpgrade::GoalRewardsValue));
}

void CurrentWorldGoalsService::RebuildList() {
    _goals.clear();
    for (int index = 0; index < std::ssize(SavedGoals()); ++index) {
        // A view keeps a place number and asks the service for the list, so it survives a
        // reallocation of the record's vector. The `const auto&` matters: plain `auto` would
        // return a copy, and the view would refer to a temporary.
        _goals.emplace_back(
            [this]() -> const auto& { return SavedGoals(); }, index, _templates);
    }
}

std::vector<ActiveGoalState>& CurrentWorldGoalsService::SavedGoals() const {
    return _world.CurrentWorldState().ActiveGoals;
}

ActiveGoalState* CurrentWorldGoalsService::SavedGoal(int index) const {
    return index < GoalsCount() ? ItemAt(SavedGoals(), index) : nullptr;
}

double CurrentWorldGoalsService::ValueAfterFrame(const ActiveGoalState& goal) const {
    const TarvelonWorldState& state = _world.CurrentWorldState();
    // Purchases lower the balance, and the clamp to 0 below keeps them from undoing progress: 100
    // to 130 counts 30, and 100 to 70 counts 0.
    const double received = _previousWorldIncomeValue > 0 ? state.CurrentValue - _previousWorldIncomeValue : 0;
    switch (goal.GoalType) {
        case Goal::ActiveIncomeDuration:
            return goal.CurrentValue + (state.InActiveState ? engine::DeltaTime() : 0);
        case Goal::IncreaseActiveIncome:
            // Keeps the highest rate seen, so a later drop in income takes nothing back.
            return std::max(goal.CurrentValue, state.BaseActiveIncomePerSecond);
        case Goal::IncreasePassiveIncome:
            return std::max(goal.CurrentValue, state.BasePassiveIncomePerSecond);
        case Goal::ReceiveIncome:
            return goal.CurrentValue + std::max(0.0, received);
        default:
            return goal.CurrentValue;
    }
}

// Only the first goal of the kind takes the amount. Drawing leaves out kinds already in place, but
// presets are handed out as they come and can repeat one.
void CurrentWorldGoalsService::Advance(Goal kind, double amount) {
    for (int index = 0; index < GoalsCount(); ++index) {
        if (const ActiveGoalState& goal = *SavedGoal(index); goal.GoalType == kind) {
            SetValue(index, goal.CurrentValue + amount);
            return;
        }
    }
}

void CurrentWorldGoalsService::SetValue(int index, double value) {
    ActiveGoalState* const goal = SavedGoal(index);
    if (!goal) {
        return;
    }
    // Tick writes the goals on each frame, so the event is tied to crossing the target: with a
    // target of 10, going from 9 to 10 raises it and from 10 to 11 does not.
    const bool wasFulfilled = goal->CurrentValue >= goal->TargetValue;
    goal->CurrentValue = value;
    if ((goal->CurrentValue >= goal->TargetValue) != wasFulfilled) {
        GoalFulfilled.Raise(index);
    }
}

}  // namespace tarvelon
