/*
 * Turns mouse events into a press, its moves and a release, which ends either a drag or, if still
 * inside, a click. The event handlers and the child filter feed Press, Move and Release, which
 * share the press point and the held, inside and dragging flags. Release clears the held flag
 * first, so a lost grab that follows it finds nothing left to end. HitTest stands apart and walks
 * the window's item tree.
 */
#include "view/widgets/pointer_area.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

#include "view/stage.h"

namespace tarvelon {
namespace {

void CollectHits(QQuickItem& item, QPointF point, std::vector<QQuickItem*>& backToFront) {
    const auto isInside = [&] { return item.contains(item.mapFromScene(point)); };
    // A hidden or disabled item rules out its whole subtree. One that does not clip is searched
    // even when the point is outside it, as its children may reach past its bounds.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside())) {
        return;
    }
    if (item.acceptedMouseButtons().testFlag(Qt::LeftButton) && isInside()) {
        backToFront.push_back(&item);
    }
    QList<QQuickItem*> children = item.childItems();
    // Equal z keeps the order of the child list, hence the stable sort. Checking through a const
    // view spares the shared list a copy when it is already in order.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    }
    for (QQuickItem* child : std::as_const(children)) {
        CollectHits(*child, point, backToFront);
    }
}

}  // namespace

PointerArea::PointerArea(QQuickItem* parent) : Behaviour(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    RunGuarded([&] { Press(event->scenePosition()); });
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    RunGuarded([&] { Move(event->scenePosition()); });
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    RunGuarded([&] { Release(event->scenePosition(), true); });
}

void PointerArea::mouseUngrabEvent() {
    // The event carries no position, so the stage supplies it.
    RunGuarded([this] { Release(Stage::Current().PointerPosition(), false); });
}

bool PointerArea::childMouseEventFilter(QQuickItem* child, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // The child keeps the press; the point is only noted to measure later moves against.
        _pressPoint = static_cast<QMouseEvent*>(event)->scenePosition();
    } else if (event->type() == QEvent::MouseMove && !child->keepMouseGrab()) {
        if (const QPointF point = static_cast<QMouseEvent*>(event)->scenePosition(); StartsDrag(point)) {
            grabMouse();
            // Press was never called here, so without this Move and the later Release would return
            // at once.
            _held = true;
            RunGuarded([&] { Move(point); });
            return true;
        }
    }
    return false;
}

void PointerArea::Press(QPointF point) {
    _pressPoint = point;
    _held = _inside = true;
    Q_EMIT pressedChanged();
    OnPointerDown(point);
    Q_EMIT pointerDown(point);
}

void PointerArea::Move(QPointF point) {
    if (!_held) {
        return;
    }
    if (const bool inside = contains(mapFromScene(point)); std::exchange(_inside, inside) != inside) {
        Q_EMIT pressedChanged();
        if (!inside) {
            OnPointerExit(point);
        }
    }
    if (!_dragging && StartsDrag(point)) {
        _dragging = true;
        // An outer area that filters its children leaves this drag alone from now on, as
        // childMouseEventFilter checks this flag.
        setKeepMouseGrab(true);
        OnBeginDrag(point);
    }
    if (_dragging) {
        OnDrag(point);
    }
}

void PointerArea::Release(QPointF point, bool mayClick) {
    if (!std::exchange(_held, false)) {
        return;
    }
    setKeepMouseGrab(false);
    Q_EMIT pressedChanged();
    OnPointerUp(point);
    Q_EMIT pointerUp(point);
    if (std::exchange(_dragging, false)) {
        OnEndDrag(point);
    } else if (mayClick && contains(mapFromScene(point))) {
        OnPointerClick(point);
    }
}

bool PointerArea::StartsDrag(QPointF point) const {
    const QPointF moved = point - _pressPoint;
    // The distance must be exceeded: if it is 10, a move of 10 can still click and 11 drags.
    const int least = QGuiApplication::styleHints()->startDragDistance();
    return (_dragAxes & Qt::Horizontal && std::abs(moved.x()) > least) ||
           (_dragAxes & Qt::Vertical && std::abs(moved.y()) > least);
}

std::vector<QQuickItem*> HitTest(QPointF point) {
    std::vector<QQuickItem*> hits;
    CollectHits(*Stage::Current().Window().contentItem(), point, hits);
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace tarvelon

#include "moc_pointer_area.cpp"
