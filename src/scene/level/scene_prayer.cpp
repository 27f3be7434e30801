/*
 * Starts and stops a character's praying animation as the world's active state changes. A press
 * must pass CanPray and HasEnergy, while a release is let through unchecked, so praying can end
 * even when the energy has run out. Both go through SetPraying, which cancels the running routine
 * before it starts another or returns to an idle state.
 */
#include "scene/level/scene_prayer.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "engine/lookup.h"
#include "engine/random.h"

namespace tarvelon {
namespace {

constexpr float LeastEnergy = 0.01f;
constexpr std::size_t FewestStatesToShuffle = 3;

/// World and chapter.
using Place = std::pair<int, int>;
constexpr Place PlacesWithoutPraying[] = {{0, 1}, {0, 6}, {20, 3}};
constexpr Place PlaceWherePrayingEnds{0, 0};
constexpr auto UpgradeThatEndsPraying = "player_u02_clothes";
constexpr int LevelThatEndsPraying = 75;

}  // namespace

void BaseScenePrayer::Assign(Animator* animator, std::vector<std::string> prayingStates,
                             std::vector<std::string> idleStates) {
    _animator = animator;
    _prayingStates = std::move(prayingStates);
    _idleStates = std::move(idleStates);
}

bool BaseScenePrayer::HasEnergy() const {
    return _world->CurrentEnergyPercent() > LeastEnergy;
}

void BaseScenePrayer::SetPraying(bool isPraying) {
    // GetPrayingAnimation takes a remainder by the list's size, so an empty list must not reach
    // Pray.
    if (!_animator || _prayingStates.empty() || _idleStates.empty()) {
        return;
    }
    _routines.CancelAll();
    if (isPraying) {
        _routines.Start(Pray());
    } else if (std::exchange(_isPraying, false)) {
        // Reached only if Pray got past its delay: a press of 0.2 seconds ends before 0.25, and
        // the current animation is left alone.
        if (const auto* idle = random::PickIfAny(_idleStates)) {
            _animator->Play(*idle);
        }
    }
}

void BaseScenePrayer::Awake() {
    _prevPrayAnimationIndex = random::Range(0, static_cast<int>(_prayingStates.size()));
}

void BaseScenePrayer::OnEnable() {
    _activeState = _world->ActiveStateChanged.Subscribe(this, &BaseScenePrayer::OnActiveStateChanged);
}

void BaseScenePrayer::OnDisable() {
    _activeState.Reset();
    _isPraying = false;
}

void BaseScenePrayer::OnActiveStateChanged(bool isActive) {
    if (!isActive || (CanPray() && HasEnergy())) {
        SetPraying(isActive);
    }
}

Task<> BaseScenePrayer::Pray() {
    ShufflePrayingStates();
    co_await Delay(StartPrayingAnimationTimeout);
    _isPraying = true;
    while (true) {
        _animator->Play(GetPrayingAnimation());
        // Gives the new state 0.1 seconds before its progress is tested, so that a value left by
        // the state before does not end it at once.
        co_await Delay(MinStateDuration);
        co_await WaitUntil([this] { return _animator->NormalizedTime() >= EndAnimationThreshold; });
    }
}

void BaseScenePrayer::ShufflePrayingStates() {
    // Two states alternate whatever their order, so shuffling starts at three.
    if (_prayingStates.size() >= FewestStatesToShuffle) {
        random::Shuffle(_prayingStates);
    }
}

const std::string& BaseScenePrayer::GetPrayingAnimation() {
    _prevPrayAnimationIndex = (_prevPrayAnimationIndex + 1) % _prayingStates.size();
    return _prayingStates[_prevPrayAnimationIndex];
}

bool HeroScenePrayer::CanPray() const {
    const Place place{_world->CurrentWorldId(), _world->CurrentChapterId()};
    if (!_world->IsMainWorld() || Contains(PlacesWithoutPraying, place)) {
        return false;
    }
    // In chapter 0 of world 0 the hero still prays at upgrade level 74 and no longer at 75.
    return place != PlaceWherePrayingEnds || _world->GetUpgradeLevel(UpgradeThatEndsPraying) < LevelThatEndsPraying;
}

}  // namespace tarvelon

#include "moc_scene_prayer.cpp"
