#pragma once

#include "toolkit/react_variable.h"
#include "view/animation/particles.h"
#include "view/camera.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon {

class ICurrentWorldDataProvider;

/// The tap surface of the prototype: a press switches the active state on, whatever else is happening.
/// The game scene uses DoubleIncomeActivator instead.
class main : public PointerArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(OlderTapSurface)
    TARVELON_INJECT(PointerArea)
    TARVELON_FIELD(Particles, money_tap_particles)
    TARVELON_FIELD(Camera, camera)

public:
    /// The prototype's whole economy. Only its upgrades screen changes it.
    struct values {
        react_variable<double> m_prev_money;
        react_variable<double> m_money;
        react_variable<double> m_tap_rate;
        react_variable<int> m_num_upgrades;
    };

    using PointerArea::PointerArea;

    static values& shared() { return engine::Singleton<values>(); }

    void Construct(ICurrentWorldDataProvider& world) { _world = &world; }

protected:
    void Awake() override { _money_tap_particles->setVisible(false); }
    void Update() override;
    void OnPointerDown(QPointF point) override;
    void OnPointerUp(QPointF point) override;

private:
    ICurrentWorldDataProvider* _world = nullptr;
    bool m_is_pointer_down = false;
};

}  // namespace tarvelon
