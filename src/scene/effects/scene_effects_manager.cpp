/*
 * Looks an effect up by id in the catalogue and lets its entry reuse or make an instance, which is
 * then shown or hidden as asked. Each entry keeps its own instances until a world change destroys
 * them, if it is set to do so.
 */
#include "scene/effects/scene_effects_manager.h"

#include "core/game/i_game_state_data_provider.h"
#include "engine/lookup.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

QQuickItem* SetShown(QQuickItem* effect, bool isShown) {
    if (effect) {
        effect->setVisible(isShown);
    }
    return effect;
}

}  // namespace

QQuickItem* DLCEffectInfo::Instance(bool mainOnly, QQuickItem& manager) {
    for (QQuickItem* instance : _instances) {
        // If two instances are both visible, a third is made; with mainOnly the first is returned
        // even while visible.
        if (mainOnly || !instance->isVisible()) {
            return instance;
        }
    }
    QQuickItem* created = nullptr;
    // If making it fails, nothing is added to the list and the result stays null.
    RunGuarded([&] { created = _instances.emplace_back(Instantiate(_reference, _holder ? _holder : &manager)); });
    return created;
}

void DLCEffectInfo::DestroyInstances() {
    // The list is emptied first, so it holds no pointer to a destroyed item.
    std::ranges::for_each(std::exchange(_instances, {}), Destroy);
}

void SceneEffectsManager::Construct(IGameStateDataProvider& gameState) {
    _subscriptions +=
        gameState.ActiveWorldChangeRequested.Subscribe(this, &SceneEffectsManager::OnWorldChangeRequested);
}

QQuickItem* SceneEffectsManager::GetEffect(std::string_view effectId, bool mainOnly) {
    DLCEffectInfo** info = FindBy(_dlcEffects, &DLCEffectInfo::EffectId, effectId);
    return info ? (*info)->Instance(mainOnly, *this) : nullptr;
}

QQuickItem* SceneEffectsManager::PlayEffect(std::string_view effectId, bool mainOnly) {
    return SetShown(GetEffect(effectId, mainOnly), true);
}

QQuickItem* SceneEffectsManager::SetMainEffectActive(std::string_view effectId, bool isActive) {
    // Hiding goes the same way, so it too makes an instance if there is none.
    return SetShown(GetEffect(effectId, true), isActive);
}

void SceneEffectsManager::OnWorldChangeRequested() {
    for (DLCEffectInfo* info : _dlcEffects) {
        if (info->DestroyInstancesOnWorldChange()) {
            info->DestroyInstances();
        }
    }
}

}  // namespace tarvelon

#include "moc_scene_effects_manager.cpp"
