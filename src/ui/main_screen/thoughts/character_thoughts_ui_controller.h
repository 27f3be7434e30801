#pragma once

#include <optional>

#include "core/bonuses/i_world_bonuses_service.h"
#include "scene/level/active_level_loader.h"
#include "ui/main_screen/hud_section.h"
#include "ui/main_screen/thoughts/animated_thought_info.h"
#include "view/animation/animator.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The hero's thought bubble in a campaign. Now and then it shows an upgrade within reach or a daydream, in turn;
/// it greets a player who was long away and may applaud a new stage. It keeps out of the way of everything else.
class CharacterThoughtsUIController : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(HudSection)
    TARVELON_FIELD(QQuickItem, root)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Animator, animator)
    /// Both are a least and a greatest number of seconds.
    TARVELON_VALUE(QPointF, appearPeriod, {})
    TARVELON_VALUE(QPointF, hideAfter, {})
    TARVELON_VALUE(float, showHelloAfterAbsenceSec, 0)
    TARVELON_VALUE(float, hideTimeout, 0.5f)
    TARVELON_VALUE(float, thumpsUpProbablityOnUpgradeThresholdReached, 0.5f)

public:
    static constexpr std::string_view HelloThoughtsId = "hello";
    static constexpr std::string_view LikeThoughtsId = "like";
    static constexpr double LikeThoughtsShowTimeout = 1.5;
    static constexpr double MinAnimatedThoughtsTime = 0.5;

    void Construct(IWorldBonusesService& bonusesService, ActiveLevelLoader& activeLevelLoader);

    void Refresh() override { HideAndResetTimer(true); }
    /// Hides the bubble, at once when forced, and starts the wait for the next one over.
    void HideAndResetTimer(bool force);
    bool IsShowed() const { return _root->isVisible(); }

protected:
    void Awake() override;

private:
    /// With a `forcedAfter`, the first thought comes after that many seconds, whatever the hero is doing.
    Task<> Cycle(std::optional<double> forcedAfter);
    Task<> Think(bool isForced);
    Task<> Daydream(bool isForced);
    Task<> WaitForEndOfHeroMove();
    bool CanShow() const;
    bool HeroCanPray() const;
    Animator* HeroAnimator() const;

    void ShowUpgrade();
    void ShowAnimated(AnimatedThoughtInfo* thought);
    AnimatedThoughtInfo* ChooseThought();
    AnimatedThoughtInfo* Named(std::string_view id) const;
    void Hide(bool force);
    Task<> PutAway(double delay);

    void OnPopupOpened(BaseWindow* popup);
    void OnPopupClosed(BaseWindow* popup);
    void OnUpgradeBought(const std::string& upgradeId, int previousLevel, int newLevel);

    IWorldBonusesService* _bonusesService = nullptr;
    ActiveLevelLoader* _activeLevelLoader = nullptr;
    std::vector<AnimatedThoughtInfo*> _animatedThoughts;
    AnimatedThoughtInfo* _prevAnimatedThought = nullptr;
    std::string _prevHeroState;
    bool _isUpgradeMode = true;
    bool _showHelloRequired = false;
    bool _showThumbsUpRequired = false;
};

}  // namespace tarvelon
