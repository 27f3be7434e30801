#pragma once

#include "view/behaviour.h"

namespace tarvelon {

/// A rectangle that takes the pointer from everything behind it. Points are in the window's coordinates.
/// Every press ends in exactly one `OnPointerUp`, also when a scroll view takes the pointer over or the area is hidden.
class PointerArea : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    /// Qt.Horizontal and Qt.Vertical: the directions in which a move becomes a drag, and no longer a click.
    TARVELON_PROPERTY(int, dragAxes, DragAxes, 0, )

public:
    explicit PointerArea(QQuickItem* parent = nullptr);

    /// Held, with the pointer still inside.
    bool IsPressed() const { return _held && _inside; }
    bool IsDragging() const { return _dragging; }

    /// Acts as if it had been clicked, for an area in front that passes a click on.
    void ForwardClick(QPointF point) { OnPointerClick(point); }

Q_SIGNALS:
    void pressedChanged();
    void pointerDown(QPointF point);
    void pointerUp(QPointF point);

protected:
    virtual void OnPointerDown(QPointF /*point*/) {}
    virtual void OnPointerUp(QPointF /*point*/) {}
    /// After `OnPointerUp`, for a press that ended inside without a drag.
    virtual void OnPointerClick(QPointF /*point*/) {}
    /// The held pointer has left the area.
    virtual void OnPointerExit(QPointF /*point*/) {}
    virtual void OnBeginDrag(QPointF /*point*/) {}
    virtual void OnDrag(QPointF /*point*/) {}
    virtual void OnEndDrag(QPointF /*point*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseUngrabEvent() override;
    /// After `setFiltersChildMouseEvents(true)`, a drag that starts on a child is taken away from it.
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;

private:
    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point, bool mayClick);
    bool StartsDrag(QPointF point) const;

    QPointF _pressPoint;
    bool _held = false;
    bool _inside = false;
    bool _dragging = false;
};

/// The items that would take a press at a point of the window, frontmost first.
std::vector<QQuickItem*> HitTest(QPointF point);

}  // namespace tarvelon
