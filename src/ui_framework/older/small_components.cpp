/*
 * Small behaviours: one picks how the canvas above it scales, one rotates an item by frame time,
 * and a factory spawns fences into its holder. The factory enters itself in an engine singleton
 * when it wakes, so `instance()` is null before that and again after it is destroyed.
 */
#include "ui_framework/older/small_components.h"

#include <QPointer>
#include <cmath>

#include "ui_framework/screen_fit/screen_shape.h"
#include "view/templates.h"

namespace tarvelon {

void canvas_scaler_helper::Awake() {
    constexpr qreal TallShape = 32.0 / 19.0;
    if (auto* scaler = FindAbove<CanvasScaler>(this)) {
        const QQuickItem* screen = scaler->parentItem();
        // Decided once, at waking. With a width of 1080 the limit is about 1819: a lower screen
        // matches its height.
        scaler->SetMatchHeight(screen->height() < screen->width() * TallShape);
    }
}

void waiting_indicator_controller::Update() {
    constexpr double DegreesPerSecond = 2 / 0.015;
    constexpr double FullTurn = 360;
    // The remainder keeps the angle below one turn however long it spins.
    _rotating_element->setRotation(
        std::fmod(_rotating_element->rotation() + DegreesPerSecond * engine::DeltaTime(), FullTurn));
}

void fence_controller::destroy() {
    Destroy(this);
}

ui_factory* ui_factory::instance() {
    return engine::Singleton<QPointer<ui_factory>>();
}

void ui_factory::Awake() {
    engine::Singleton<QPointer<ui_factory>>() = this;
}

fence_controller* ui_factory::create_fence_controller() {
    return Spawn<fence_controller>(":/ui_framework/older/fence_controller.qml", _screen_space_popups_holder);
}

}  // namespace tarvelon

#include "moc_small_components.cpp"
