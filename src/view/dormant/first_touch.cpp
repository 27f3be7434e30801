/*
 * Watches the window's touch events and condenses them into one polled Touch. The event filter
 * updates it as events arrive, and EndFrame clears its one-frame flags after the frame's code has
 * had its chance to read them.
 */
#include "view/dormant/first_touch.h"

#include <QQuickWindow>

#include "engine/engine.h"
#include "view/stage.h"

namespace tarvelon {

FirstTouch::FirstTouch(Stage& stage)
    : QObject(&stage), _frames(engine::Loop().FrameEnded.Subscribe(this, &FirstTouch::EndFrame)) {
    stage.Window().installEventFilter(this);
}

std::optional<FirstTouch::Touch> FirstTouch::Current() {
    return Stage::Current().findChild<FirstTouch*>()->_touch;
}

bool FirstTouch::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::TouchCancel) {
        _touch.reset();
    } else if (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd) {
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points()) {
            // A finger that has lifted keeps its place until EndFrame, so another one cannot take
            // over within the same frame. One taken over while already down starts with began
            // false.
            if (!_touch) {
                _touch = Touch{.id = point.id(), .position = {}, .began = point.state() == QEventPoint::Pressed};
            }
            if (_touch->id == point.id()) {
                _touch->position = point.scenePosition();
                _touch->ended = point.state() == QEventPoint::Released;
            }
        }
    }
    // The event goes on to the items as usual.
    return false;
}

void FirstTouch::EndFrame() {
    if (_touch && _touch->ended) {
        _touch.reset();
    } else if (_touch) {
        _touch->began = false;
    }
}

}  // namespace tarvelon

#include "moc_first_touch.cpp"
