/*
 * Collects purchases that change the scene's looks and shows them together once no popup is open,
 * and plays the holiness effect under the same wait. World events feed two task scopes, one for
 * each show, and restarting a scope replaces the show that is waiting or running in it. Purchased
 * ids wait in a list that survives such a restart. The level loader finds and updates the views,
 * while the effects manager supplies the light.
 */
#include "scene/effects/upgrade_effects_manager.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "engine/lookup.h"
#include "ui_framework/windows/ui_service.h"
#include "view/drawing/picture.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

// Compared with the animator's normalized time: holiness is hidden once it gets this far.
constexpr double EndAnimationThreshold = 0.99;

/// The first that shows, or else the first.
const Picture* SpriteOf(QQuickItem& view) {
    // A null result means there is nothing to light up, and the caller then applies the new look
    // without animation.
    const std::vector<Picture*> sprites = FindAll<Picture>(&view);
    const auto shown = std::ranges::find_if(sprites, &QQuickItem::isVisible);
    return shown != sprites.end() ? *shown : sprites.empty() ? nullptr : sprites.front();
}

// Looks the pictures up again on each call, so the glow reaches those the view holds at that
// moment, even after its look has changed.
void SetGlow(QQuickItem& view, qreal glow) {
    for (Picture* sprite : FindAll<Picture>(&view)) {
        sprite->SetGlow(glow);
    }
}

// True when the purchase enters the stretch that holds the new level, or reaches the last level.
// If that stretch starts at 25, going from 24 to 25 counts (24 < 25), as does 20 to 30, but 25 to
// 26 does not.
bool CrossesThreshold(const TarvelonUpgradeInfo& upgrade, int previousLevel, int newLevel) {
    return previousLevel < upgrade.GetProgressThresholds(newLevel).start || newLevel == upgrade.MaxLevel;
}

}  // namespace

void UpgradeEffectsManager::Construct(ICurrentWorldDataProvider& world, UIService& uiService) {
    _world = &world;
    _uiService = &uiService;
    _subscriptions += world.UpgradeBought.Subscribe(this, &UpgradeEffectsManager::OnUpgradeBought);
    _subscriptions +=
        world.CharacterProgressUpdated.Subscribe(this, &UpgradeEffectsManager::OnCharacterProgressUpdated);
}

void UpgradeEffectsManager::OnUpgradeBought(const std::string& upgradeId, int previousLevel, int newLevel) {
    const TarvelonUpgradeInfo* upgrade = _world->CurrentWorldModel().GetUpgradeModel(upgradeId);
    if (!upgrade) {
        return;
    }
    if (upgrade->NeedToChangeViewBetweenLevels(previousLevel, newLevel, _world->CurrentChapterId()) &&
        !Contains(_stagedUpgrades, upgradeId)) {
        // Restarting drops the earlier wait but not the ids it had gathered, so purchases made
        // behind one popup are shown together.
        _stagedUpgrades.push_back(upgradeId);
        _staging.Restart(PlayUpgradeAnimationsWhenPopupClosed());
    } else if (_world->IsMainWorld() && upgrade->Type == UpgradeType::Secondary &&
               CrossesThreshold(*upgrade, previousLevel, newLevel)) {
        _holiness.Restart(PlayHoliness());
    }
}

void UpgradeEffectsManager::OnCharacterProgressUpdated(bool characterLeveledUp) {
    if (characterLeveledUp && _world->IsMainWorld()) {
        // Shares its scope with the threshold case above, so a level-up and a crossed threshold
        // that come together give one effect.
        _holiness.Restart(PlayHoliness());
    }
}

Task<> UpgradeEffectsManager::WaitForPopupsToClose() const {
    co_await WaitWhile([this] { return _uiService->Popups().OpenedCount() > 0; });
}

Task<> UpgradeEffectsManager::PlayUpgradeAnimationsWhenPopupClosed() {
    co_await WaitForPopupsToClose();
    co_await EndOfFrame();
    std::set<const QQuickItem*> handled;
    bool anyFocused = false;
    // The list is emptied as it is taken, and nothing suspends inside the loop, so a later
    // purchase begins a new batch.
    for (const std::string& upgradeId : std::exchange(_stagedUpgrades, {})) {
        QQuickItem* view = _activeLevelLoader->GetCurrentUpgradeView(upgradeId);
        if (const Picture* sprite = view ? SpriteOf(*view) : nullptr) {
            // Hero upgrades in the main world share one view. The set gives that view one light,
            // while each upgrade still gets its own change of look below.
            anyFocused |= handled.insert(view).second && FocusOn(*sprite);
            // Runs outside the staging scope, so a purchase made during the animation restarts the
            // staging without cutting this change short.
            _tasks.Start(AnimateSpritesChanging(upgradeId, view));
        } else if (view) {
            ApplyView(upgradeId);
        }
    }
    if (anyFocused) {
        _sceneEffectsManager->PlayEffect(_commonStagedUpgradeEffect, false);
    }
}

bool UpgradeEffectsManager::FocusOn(const QQuickItem& sprite) {
    QQuickItem* effect = _sceneEffectsManager->PlayEffect(_focusOnUpgradeStagedEffect, false);
    if (effect) {
        // An item's x is relative to its parent, so the sprite's centre is mapped into the
        // effect's parent first. The height is left as the effect has it.
        effect->setX(sprite.mapToItem(effect->parentItem(), sprite.boundingRect().center()).x());
    }
    return effect != nullptr;
}

/// The view goes with its level, and the next level comes with its looks in place.
Task<> UpgradeEffectsManager::AnimateSpritesChanging(std::string upgradeId, QPointer<QQuickItem> upgradeView) {
    co_await Delay(_changeSpritesTimeout);
    if (upgradeView) {
        ApplyView(upgradeId);
    }
    // With the default duration of 1, the curve is read from 0 up to just under 1, once a frame.
    // The pointer is checked again after each frame, since the view can be destroyed between two
    // of them.
    for (const double start = engine::Time(); upgradeView && engine::Time() - start < _glowingDuration;) {
        SetGlow(*upgradeView, _glowingCurve->Evaluate(static_cast<float>(engine::Time() - start)));
        co_await NextFrame();
    }
    if (upgradeView) {
        SetGlow(*upgradeView, 0);
    }
}

void UpgradeEffectsManager::ApplyView(const std::string& upgradeId) {
    if (const TarvelonUpgradeInfo* upgrade = _world->CurrentWorldModel().GetUpgradeModel(upgradeId)) {
        _activeLevelLoader->UpdateUpgradeViewState(*upgrade);
    }
}

Task<> UpgradeEffectsManager::PlayHoliness() {
    co_await WaitForPopupsToClose();
    const QPointer<QQuickItem> effect = _sceneEffectsManager->PlayEffect(CharacterLevelUpEffect, true);
    const Animator* animator = effect ? Find<Animator>(effect) : nullptr;
    if (!animator) {
        co_return;
    }
    // The effect is tested first: the animator was found in it and must not be read once the
    // effect is gone.
    co_await WaitUntil([&] { return !effect || animator->NormalizedTime() >= EndAnimationThreshold; });
    if (effect) {
        effect->setVisible(false);
    }
}

}  // namespace tarvelon

#include "moc_upgrade_effects_manager.cpp"
