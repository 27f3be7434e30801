#pragma once

#include "view/behaviour.h"
#include "view/camera.h"

namespace tarvelon {

/// Fits the camera to the screen's shape, so that a taller screen sees more of the level and never a narrower strip
/// of it, and zooms for cut-scenes.
class height_scaling_camera : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightScalingCamera)
    Q_PROPERTY(float zoomFactor MEMBER m_zoom_factor NOTIFY zoomFactorChanged)
    TARVELON_FIELD(Camera, camera)
    /// Shapes are height over width.
    TARVELON_VALUE(float, target_aspect, 16.0f / 9)
    TARVELON_VALUE(float, max_aspect, 2.3f)
    TARVELON_VALUE(float, min_aspect, 4.0f / 3)
    TARVELON_VALUE(bool, apply_on_start_only, false)

public:
    using Behaviour::Behaviour;

    /// A factor below 1 is closer.
    void ZoomIn(float zoomFactor, float duration);
    void ResetZoom(float duration) { ZoomIn(1, duration); }

Q_SIGNALS:
    void zoomFactorChanged();

protected:
    void Awake() override;
    void Update() override;

private:
    void Fit();
    void Apply();

    float initial_size = 0;
    float m_camera_orto_size = 0;
    /// What is tweened is the factor and not the size, so a zoom and a change of shape do not fight.
    float m_zoom_factor = 1;
};

}  // namespace tarvelon
