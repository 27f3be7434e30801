#pragma once

#include "view/behaviour.h"

namespace tarvelon {

/// Height over width of the screen that layouts are drawn for.
inline constexpr float DesignAspect = 1.7777778f;

/// A canvas with measures of its own: it covers its parent, scaled so that its width, or with `matchHeight` its
/// height, is that of `referenceResolution`.
class CanvasScaler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_PROPERTY(QSizeF, referenceResolution, ReferenceResolution, QSizeF(1080, 1920), )
    TARVELON_PROPERTY(bool, matchHeight, MatchHeight, false, )

public:
    using Behaviour::Behaviour;

protected:
    void Update() override;
};

/// Grows the reference height of the canvas that holds it on screens taller than `targetAspect`.
class canvas_height_scaler : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(CanvasHeightScaler)
    TARVELON_VALUE(float, targetAspect, DesignAspect)

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override;
    void Update() override;

private:
    CanvasScaler* _scaler = nullptr;
    QSizeF _initialResolution;
};

/// Makes the canvas that holds it match its height on screens squatter than the design.
class UICanvasInitializer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};

/// Widens a vertical `fieldOfView` on screens taller than `targetAspect`, so that the same width stays in view.
class height_scaling_perspective_camera : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightScalingPerspectiveCamera)
    TARVELON_VALUE(float, targetAspect, DesignAspect)
    TARVELON_PROPERTY(qreal, fieldOfView, FieldOfView, 4, )

public:
    using Behaviour::Behaviour;

protected:
    void Awake() override { _initialSize = _fieldOfView; }
    void Update() override;

private:
    qreal _initialSize = 0;
};

/// Sizes itself, and so the picture that fills it, to cover its parent at any shape between the two ratios.
class full_screen_sprite_helper : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(FullScreenSpriteHelper)
    TARVELON_VALUE(qreal, maxRatio, 2.17)
    TARVELON_VALUE(qreal, minRatio, 1.3333334)
    TARVELON_VALUE(qreal, baseRatio, DesignAspect)
    TARVELON_VALUE(qreal, imageRatio, 1.622821)

public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};

}  // namespace tarvelon
