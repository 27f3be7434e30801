/*
 * Derives the camera's size from the screen's shape and multiplies it by a zoom factor that is
 * tweened separately.
 */
#include "scene/level/height_scaling_camera.h"

#include "view/animation/tween.h"

namespace tarvelon {

void height_scaling_camera::ZoomIn(float zoomFactor, float duration) {
    tween::Kill(this);
    tween::Run(this, duration, [this, from = m_zoom_factor, zoomFactor](float progress) {
        m_zoom_factor = std::lerp(from, zoomFactor, progress);
        Apply();
        Q_EMIT zoomFactorChanged();
    });
}

void height_scaling_camera::Awake() {
    // Read before Fit, which overwrites the camera's size. Later fits scale from this value, so
    // they do not add up.
    initial_size = static_cast<float>(_camera->OrthographicSize());
    Fit();
}

void height_scaling_camera::Update() {
    if (!_apply_on_start_only) {
        Fit();
    }
}

void height_scaling_camera::Fit() {
    const auto shape = static_cast<float>(1 / Camera::Aspect());
    // With the default limits, shape 2.0 gives 2.0 / 1.778 = 1.125 times the first size, 1.333 to
    // 1.778 gives 1, and 1.0 gives 0.75.
    if (shape > _target_aspect) {
        m_camera_orto_size = initial_size * std::min(shape, _max_aspect) / _target_aspect;
    } else {
        m_camera_orto_size = initial_size * std::min(shape / _min_aspect, 1.0f);
    }
    Apply();
}

void height_scaling_camera::Apply() {
    _camera->SetOrthographicSize(m_camera_orto_size * m_zoom_factor);
}

}  // namespace tarvelon

#include "moc_height_scaling_camera.cpp"
