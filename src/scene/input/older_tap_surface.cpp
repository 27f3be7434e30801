/*
 * Switches the world's active state on at a press and off at the release, and keeps the money
 * particles under the pointer in between.
 */
#include "scene/input/older_tap_surface.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "view/stage.h"

namespace tarvelon {

void main::Update() {
    if (m_is_pointer_down) {
        _money_tap_particles->setPosition(_camera->ScreenToWorldPoint(Stage::Current().PointerPosition()));
    }
}

void main::OnPointerDown(QPointF point) {
    m_is_pointer_down = true;
    // Moved before it is shown, so that the particles do not start where the last press left them.
    _money_tap_particles->setPosition(_camera->ScreenToWorldPoint(point));
    _money_tap_particles->setVisible(true);
    _money_tap_particles->Play();
    _world->SetActiveState(true);
}

void main::OnPointerUp(QPointF) {
    m_is_pointer_down = false;
    _money_tap_particles->Stop();
    _world->SetActiveState(false);
}

}  // namespace tarvelon

#include "moc_older_tap_surface.cpp"
