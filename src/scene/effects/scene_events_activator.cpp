/*
 * Turns bonus events into effects on the scene, using the bonus id or a fixed id to find them. A
 * prayer also mutes the level music, a gathered donation places its effect, and a time warp shows
 * its reward once the effect is over.
 */
#include "scene/effects/scene_events_activator.h"

#include "core/bonuses/i_world_bonuses_service.h"
#include "scene/effects/heavenly_prayer_effect.h"
#include "scene/i_hud.h"
#include "services/audio/i_audio_service.h"

namespace tarvelon {

void SceneEventsActivator::Construct(IWorldBonusesService& bonuses, IAudioService& audio, UIService& uiService) {
    _audio = &audio;
    _uiService = &uiService;
    _subscriptions += bonuses.PrayersBonusStarted.Subscribe(this, &SceneEventsActivator::OnPrayersBonusStarted);
    _subscriptions += bonuses.QuickTimeDonateGathered.Subscribe([this](glm::vec3 position, const auto&, const auto&) {
        OnDonateGathered({position.x, position.y});
    });
    _subscriptions += bonuses.TimeWarpActivated.Subscribe(
        [this](float, const RewardInfo& reward) { _tasks.Start(PlayTimeWarp(reward)); });
}

void SceneEventsActivator::OnPrayersBonusStarted(const std::string& bonusId, float duration) {
    // The bonus id serves as the effect id. If it leads to no prayer effect, the music is still
    // muted.
    if (auto* effect = qobject_cast<HeavenlyPrayerEffect*>(_effectsManager->PlayEffect(bonusId, true))) {
        effect->ActivateEffectForDuration(duration);
    }
    _audio->MuteLevelMusic(duration);
}

void SceneEventsActivator::OnDonateGathered(QPointF position) {
    if (QQuickItem* effect = _effectsManager->PlayEffect(QuickTimeEventGatheredEffect, true)) {
        effect->setPosition(position);
    }
}

// The reward is copied, since it is needed after the wait, when the event's reference may be gone.
Task<> SceneEventsActivator::PlayTimeWarp(RewardInfo reward) {
    const QPointer<QQuickItem> effect = _effectsManager->PlayEffect(TimeWarpActivationEffect, true);
    // The pointer turns null if the effect is destroyed meanwhile, which ends the wait; the reward
    // is shown even then.
    co_await WaitWhile([&effect] { return effect && effect->isVisible(); });
    if (IHud* hud = FindHud(*_uiService)) {
        hud->ShowReward(reward, {}, {});
    }
}

}  // namespace tarvelon

#include "moc_scene_events_activator.cpp"
