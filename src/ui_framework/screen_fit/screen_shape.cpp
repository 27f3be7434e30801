/*
 * Fits canvases, a field of view and a full-screen picture to the shape of the screen. The canvas
 * scaler derives its scale and size anew on each update, so the canvas helpers only change its
 * reference resolution or its match flag.
 */
#include "ui_framework/screen_fit/screen_shape.h"

#include "view/camera.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

qreal ScreenTallness() {
    return 1 / Camera::Aspect();
}

qreal GrowthBeyond(qreal targetAspect) {
    // The floor of 1 leaves squatter screens unchanged: against a target of 1.778, a tallness of
    // 2.222 gives 1.25 and one of 1.5 gives 1.
    return std::max(1.0, ScreenTallness() / targetAspect);
}

}  // namespace

void CanvasScaler::Update() {
    const QSizeF room = parentItem()->size();
    if (!room.isEmpty()) {
        setTransformOrigin(TopLeft);
        setScale(_matchHeight ? room.height() / _referenceResolution.height()
                              : room.width() / _referenceResolution.width());
        // Undoes the scale so that the canvas still covers its parent: 540 by 1200, matched by
        // width to 1080, gets scale 0.5 and size 1080 by 2400.
        setSize(room / scale());
    }
}

void canvas_height_scaler::Awake() {
    _scaler = FindAbove<CanvasScaler>(this);
    _initialResolution = _scaler ? _scaler->ReferenceResolution() : QSizeF();
}

void canvas_height_scaler::Update() {
    if (_scaler) {
        // Starts from the stored height, as growing the current one would compound on each update.
        const qreal height = _initialResolution.height() * GrowthBeyond(_targetAspect);
        _scaler->SetReferenceResolution({_initialResolution.width(), height});
    }
}

void UICanvasInitializer::Start() {
    // Compared as floats because 16 / 9 as a double is slightly less than `DesignAspect`, and
    // would count as squatter.
    if (auto* scaler = FindAbove<CanvasScaler>(this); scaler && static_cast<float>(ScreenTallness()) < DesignAspect) {
        scaler->SetMatchHeight(true);
    }
}

void height_scaling_perspective_camera::Update() {
    SetFieldOfView(_initialSize * GrowthBeyond(_targetAspect));
}

void full_screen_sprite_helper::Start() {
    const QSizeF room = parentItem()->size();
    const qreal ratio = std::clamp(room.height() / room.width(), _minRatio, _maxRatio);
    // Tall rooms fit the height, others the width. The clamp keeps either extra scale at 1 or
    // more.
    if (ratio > _baseRatio) {
        setSize({room.height() / _imageRatio, room.height()});
        setScale(_maxRatio / ratio);
    } else {
        setSize({room.width(), room.width() * _imageRatio});
        setScale(ratio / _minRatio);
    }
}

}  // namespace tarvelon

#include "moc_screen_shape.cpp"
