/*
 * Scales and shifts the camera item so that the chosen world point falls in the middle of the
 * canvas. Aim recomputes both from scratch whenever the canvas changes size or a property is set.
 */
#include "view/camera.h"

#include "view/stage.h"

namespace tarvelon {

Camera::Camera(QQuickItem* parent) : QQuickItem(parent) {
    const QQuickItem* canvas = Stage::Current().Canvas();
    connect(canvas, &QQuickItem::widthChanged, this, &Camera::Aim);
    connect(canvas, &QQuickItem::heightChanged, this, &Camera::Aim);
    Aim();
}

qreal Camera::Aspect() {
    const QQuickItem* canvas = Stage::Current().Canvas();
    return canvas->width() / canvas->height();
}

void Camera::Aim() {
    constexpr qreal Negligible = 1e-3;
    const QQuickItem* canvas = Stage::Current().Canvas();
    const qreal exact = canvas->height() / (2 * _orthographicSize);
    // At exactly 1 the art is copied pixel for pixel, which is both sharper and faster.
    const qreal zoom = std::abs(exact - 1) < Negligible ? 1 : exact;
    setScale(zoom);
    // On a canvas of 1080 by 1920 the defaults give zoom 1 and position (0, 0).
    setPosition(canvas->boundingRect().center() - QPointF(_centerX, _centerY) * zoom);
}

}  // namespace tarvelon

#include "moc_camera.cpp"
