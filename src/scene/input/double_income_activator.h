#pragma once

#include "view/widgets/pointer_area.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class ICutscenesService;
class SceneEffectsManager;
class ScreenParticlesController;
class UIService;

/// The surface that the player prays on. A finger held on it puts the world in its active state, under a ray of
/// light, until it is lifted or anything else asks for the player's attention.
class DoubleIncomeActivator : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(PointerArea)

public:
    static constexpr auto ActiveStateEffect = "ray_hold";
    static constexpr auto ActiveStateFinishTrigger = "Finish";
    static constexpr float DisableEffectTimeout = 1.55f;

    explicit DoubleIncomeActivator(QQuickItem* parent = nullptr);

    void Construct(ICurrentWorldDataProvider& world, UIService& uiService, ScreenParticlesController& particles,
                   ICutscenesService& cutscenes, SceneEffectsManager& effects);

    bool CanActivate() const;
    void ActivateIfCan();
    void Deactivate();

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnPointerDown(QPointF point) override;
    void OnPointerUp(QPointF point) override;
    /// Every finger counts here, where the rest of the game hears only the first.
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { DeactivateIfHeld(); }

private:
    bool IsInterrupted() const;
    void DeactivateIfHeld();
    void ShowRay();
    Task<> HideRay();

    ICurrentWorldDataProvider* _world = nullptr;
    UIService* _uiService = nullptr;
    ScreenParticlesController* _particles = nullptr;
    ICutscenesService* _cutscenes = nullptr;
    SceneEffectsManager* _effects = nullptr;
    QPointer<QQuickItem> _ray;
    bool _wasActivated = false;
};

}  // namespace tarvelon
