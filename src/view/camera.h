#pragma once

#include <QQuickItem>

#include "view/fields.h"

namespace tarvelon {

/// An orthographic camera on the canvas. Its children are the world, and its own coordinates are the world's:
/// (`centerX`, `centerY`) is in the middle of the screen, and `orthographicSize` is half the height that is seen.
class Camera : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_PROPERTY(qreal, centerX, CenterX, 540, Aim())
    TARVELON_PROPERTY(qreal, centerY, CenterY, 960, Aim())
    TARVELON_PROPERTY(qreal, orthographicSize, OrthographicSize, 960, Aim())

public:
    explicit Camera(QQuickItem* parent = nullptr);

    /// The screen's width over its height.
    static qreal Aspect();
    QPointF ScreenToWorldPoint(QPointF inWindow) const { return mapFromScene(inWindow); }

private:
    void Aim();
};

}  // namespace tarvelon
