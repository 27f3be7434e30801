#pragma once

#include "core/rewards/reward_info.h"
#include "scene/effects/scene_effects_manager.h"

namespace tarvelon {

class IAudioService;
class IWorldBonusesService;
class UIService;

/// Gives the bonuses their effects in the scene: a heavenly prayer, a donation that was caught, a time warp.
class SceneEventsActivator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(SceneEffectsManager, effectsManager)

public:
    static constexpr auto QuickTimeEventGatheredEffect = "donate";
    static constexpr auto TimeWarpActivationEffect = "time_warp";

    using Behaviour::Behaviour;

    void Construct(IWorldBonusesService& bonuses, IAudioService& audio, UIService& uiService);

private:
    void OnPrayersBonusStarted(const std::string& bonusId, float duration);
    void OnDonateGathered(QPointF position);
    Task<> PlayTimeWarp(RewardInfo reward);

    IAudioService* _audio = nullptr;
    UIService* _uiService = nullptr;
};

}  // namespace tarvelon
