#pragma once

#include "scene/effects/scene_effects_manager.h"
#include "scene/level/active_level_loader.h"
#include "view/animation/curve.h"

namespace tarvelon {

class UIService;

/// Holds back what a purchase changes in the scene until no popup hides it, and then shows it off: light falls on
/// each thing that changes, and it glows as it takes its new look. Likewise the hero's rise in holiness.
class UpgradeEffectsManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(SceneEffectsManager, sceneEffectsManager)
    TARVELON_FIELD(ActiveLevelLoader, activeLevelLoader)
    /// Played once for all the changes, and on each of them.
    TARVELON_TEXT(commonStagedUpgradeEffect, {})
    TARVELON_TEXT(focusOnUpgradeStagedEffect, {})
    /// The glow by the seconds since it began.
    TARVELON_FIELD(Curve, glowingCurve)
    TARVELON_VALUE(float, glowingDuration, 1)
    TARVELON_VALUE(float, changeSpritesTimeout, 0.5f)

public:
    static constexpr auto CharacterLevelUpEffect = "holiness";

    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& world, UIService& uiService);

private:
    void OnUpgradeBought(const std::string& upgradeId, int previousLevel, int newLevel);
    void OnCharacterProgressUpdated(bool characterLeveledUp);
    Task<> WaitForPopupsToClose() const;
    Task<> PlayUpgradeAnimationsWhenPopupClosed();
    bool FocusOn(const QQuickItem& sprite);
    Task<> AnimateSpritesChanging(std::string upgradeId, QPointer<QQuickItem> upgradeView);
    void ApplyView(const std::string& upgradeId);
    Task<> PlayHoliness();

    ICurrentWorldDataProvider* _world = nullptr;
    UIService* _uiService = nullptr;
    std::vector<std::string> _stagedUpgrades;
    TaskScope _staging;
    TaskScope _holiness;
};

}  // namespace tarvelon
