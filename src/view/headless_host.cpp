#include "view/headless_host.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickRenderTarget>

#include "engine/engine.h"

namespace tarvelon {

void HeadlessHost::UseOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

HeadlessHost::HeadlessHost(QSize size) {
    Resize(size);
}

HeadlessHost::~HeadlessHost() {
    _window.releaseResources();
    _control.invalidate();
}

void HeadlessHost::Resize(QSize size) {
    // The renderer paints only what changed since its last frame, and to it nothing has: a fresh picture of the same
    // size would show little but black.
    if (size == _pixels.size()) {
        return;
    }
    _pixels = QImage(size, QImage::Format_RGB32);
    _window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&_pixels));
    _window.resize(size);
    _window.contentItem()->setSize(size);
}

void HeadlessHost::Polish() {
    _control.polishItems();
}

void HeadlessHost::Step(double seconds) {
    engine::Loop().Step(seconds);
    // Only a delivery of all events, which an event loop would make, lets Qt's queue shrink again.
    QCoreApplication::sendPostedEvents();
    Polish();
}

void HeadlessHost::Press(QPointF point) {
    _held = Qt::LeftButton;
    Send(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void HeadlessHost::Move(QPointF point) {
    Send(QEvent::MouseMove, point, Qt::NoButton);
}

void HeadlessHost::Release(QPointF point) {
    _held = Qt::NoButton;
    Send(QEvent::MouseButtonRelease, point, Qt::LeftButton);
}

const QImage& HeadlessHost::Screenshot() {
    Polish();
    _control.sync();
    _control.render();
    return _pixels;
}

void HeadlessHost::Send(QEvent::Type type, QPointF point, Qt::MouseButton button) {
    QMouseEvent event(type, point, point, point, button, _held, Qt::NoModifier);
    // Qt takes a stamp of 0 for none, and would then measure a flick by the real clock.
    event.setTimestamp(1 + static_cast<quint64>(engine::UnscaledTime() * 1000));
    QCoreApplication::sendEvent(&_window, &event);
}

}  // namespace tarvelon
