/*
 * Turns a press into the world's active state, together with particles and, outside events, a ray
 * of light. Pointer, touch and focus events start or end the hold, and a check on each update ends
 * it when something else interrupts. One flag records that this surface began the hold, and the
 * ways of ending it depend on that flag.
 */
#include "scene/input/double_income_activator.h"

#include "core/cutscenes/i_cutscenes_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "scene/effects/scene_effects_manager.h"
#include "scene/input/screen_particles_controller.h"
#include "ui_framework/feedback.h"
#include "ui_framework/windows/ui_service.h"
#include "view/animation/animator.h"
#include "view/templates.h"

namespace tarvelon {

DoubleIncomeActivator::DoubleIncomeActivator(QQuickItem* parent) : PointerArea(parent) {
    // Without this, Qt Quick does not deliver touch events to the item and touchEvent would stay
    // silent.
    setAcceptTouchEvents(true);
}

void DoubleIncomeActivator::Construct(ICurrentWorldDataProvider& world, UIService& uiService,
                                      ScreenParticlesController& particles, ICutscenesService& cutscenes,
                                      SceneEffectsManager& effects) {
    _world = &world;
    _uiService = &uiService;
    _particles = &particles;
    _cutscenes = &cutscenes;
    _effects = &effects;
}

bool DoubleIncomeActivator::CanActivate() const {
    return !IsInterrupted() && !_world->IsCurrentWorldFinished();
}

void DoubleIncomeActivator::ActivateIfCan() {
    // A refused press leaves the flag unset, so lifting that finger changes nothing.
    if (!CanActivate()) {
        return;
    }
    _world->SetActiveState(true);
    _particles->Activate();
    _wasActivated = true;
    if (!_world->IsEvent()) {
        ShowRay();
    }
}

void DoubleIncomeActivator::Deactivate() {
    // The world may have left the active state by itself, which is one of the reasons Update calls
    // this. The particles and the ray still have to be ended then.
    if (_world->InActiveState()) {
        _world->SetActiveState(false);
    }
    _particles->Deactivate();
    _wasActivated = false;
    if (_ray && _ray->isVisible()) {
        _routines.Restart(HideRay());
    }
}

void DoubleIncomeActivator::Update() {
    // Polled, because a finger resting on the surface sends no event when a popup opens or a
    // cutscene begins.
    if (_wasActivated && (!_world->InActiveState() || IsInterrupted())) {
        Deactivate();
    }
}

void DoubleIncomeActivator::OnApplicationFocus(bool hasFocus) {
    // The release may never arrive once the application has lost focus, so the hold ends here.
    if (!hasFocus) {
        DeactivateIfHeld();
    }
}

void DoubleIncomeActivator::OnPointerDown(QPointF) {
    ActivateIfCan();
    // The pulse answers the touch itself, even when activation was refused.
    feedback::Pulse();
}

void DoubleIncomeActivator::OnPointerUp(QPointF) {
    DeactivateIfHeld();
}

void DoubleIncomeActivator::touchEvent(QTouchEvent* event) {
    // Goes through the same handlers as a single pointer. Fingers that merely move or rest are
    // passed over.
    for (const QEventPoint& finger : event->points()) {
        if (finger.state() == QEventPoint::Pressed) {
            OnPointerDown(finger.scenePosition());
        } else if (finger.state() == QEventPoint::Released) {
            OnPointerUp(finger.scenePosition());
        }
    }
}

bool DoubleIncomeActivator::IsInterrupted() const {
    return !_world->CanInteract() || _cutscenes->IsCutSceneRunning() || _uiService->Popups().OpenedCount() > 0;
}

void DoubleIncomeActivator::DeactivateIfHeld() {
    if (_wasActivated) {
        Deactivate();
    }
}

void DoubleIncomeActivator::ShowRay() {
    // A pending HideRay would otherwise run out its delay and hide the ray that is about to be
    // shown.
    _routines.CancelAll();
    // Hidden first, so that a ray that is still fading starts from its beginning.
    _effects->SetMainEffectActive(ActiveStateEffect, false);
    _ray = _effects->SetMainEffectActive(ActiveStateEffect, true);
}

Task<> DoubleIncomeActivator::HideRay() {
    if (auto* animator = Find<Animator>(_ray)) {
        animator->SetTrigger(ActiveStateFinishTrigger);
    }
    // Leaves 1.55 seconds for the finishing animation. The ray may be destroyed meanwhile, hence
    // the second check.
    co_await Delay(DisableEffectTimeout);
    if (_ray) {
        _ray->setVisible(false);
    }
}

}  // namespace tarvelon

#include "moc_double_income_activator.cpp"
