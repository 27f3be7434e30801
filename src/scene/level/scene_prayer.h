#pragma once

#include "view/animation/animator.h"

namespace tarvelon {

class ICurrentWorldDataProvider;

/// Makes a character pray along while the player holds a finger down: its praying states follow each other in a
/// fresh order, and one of its resting states follows the release.
class BaseScenePrayer : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenePrayer)
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Animator, animator)
    TARVELON_TEXTS(prayingStates)
    TARVELON_TEXTS(idleStates)

public:
    static constexpr double EndAnimationThreshold = 0.95;
    static constexpr double MinStateDuration = 0.1;
    /// A mere tap is over before the character stirs.
    static constexpr double StartPrayingAnimationTimeout = 0.25;

    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& world) { _world = &world; }
    void Assign(Animator* animator, std::vector<std::string> prayingStates, std::vector<std::string> idleStates);

    virtual bool CanPray() const { return true; }
    bool HasEnergy() const;
    void SetPraying(bool isPraying);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ICurrentWorldDataProvider* _world = nullptr;

private:
    void OnActiveStateChanged(bool isActive);
    Task<> Pray();
    void ShufflePrayingStates();
    const std::string& GetPrayingAnimation();

    std::size_t _prevPrayAnimationIndex = 0;
    bool _isPraying = false;
    Subscription _activeState;
};

/// The hero has its hands full in some chapters, and does not pray there.
class HeroScenePrayer final : public BaseScenePrayer {
public:
    using BaseScenePrayer::BaseScenePrayer;

    bool CanPray() const override;
};

}  // namespace tarvelon
