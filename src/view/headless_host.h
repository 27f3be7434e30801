#pragma once

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace tarvelon {

/// A window that no display shows. It takes pointer events by the same path as a real one, stamped with the engine's
/// time, and renders only when asked for a screenshot.
class HeadlessHost {
public:
    /// Call before the QGuiApplication is made.
    static void UseOffscreenPlatform();

    explicit HeadlessHost(QSize size);
    ~HeadlessHost();

    QQuickWindow& Window() { return _window; }
    void Resize(QSize size);

    /// Lays out what the last frame changed.
    void Polish();
    /// Runs one frame of the engine, `seconds` after the last, and lays it out.
    void Step(double seconds);

    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);

    /// Renders what has changed since the last one.
    const QImage& Screenshot();

private:
    void Send(QEvent::Type type, QPointF point, Qt::MouseButton button);

    QImage _pixels;
    QQuickRenderControl _control;
    QQuickWindow _window{&_control};
    Qt::MouseButtons _held;
};

}  // namespace tarvelon
