/*
 * Turns a drag on a shield into a drop request. The begin step dresses the shared floating copy as
 * this shield, the drag step moves it, and the end step hides it and raises DropRequest.
 */
#include "ui/popups/shields/shield_draggable_ui_view.h"

#include "engine/log.h"
#include "view/animation/tween.h"

namespace tarvelon {
namespace {

constexpr qreal DraggingViewScaleFactor = 1.5;
constexpr double LiftSeconds = 0.12;

}  // namespace

ShieldDraggableUIView::ShieldDraggableUIView(QQuickItem* parent) : ShieldUIView(parent) {
    SetDragAxes(Qt::Horizontal | Qt::Vertical);
    // Mouse events of child items pass through this item first, so a press that lands on a child
    // can still become a drag.
    setFiltersChildMouseEvents(true);
}

void ShieldDraggableUIView::OnBeginDrag(QPointF) {
    if (!ShieldData()) {
        return;
    }
    log::Info("Begin drag!");
    _draggableView->SetSource(Image().Source());
    _draggableView->setSize(Image().size());
    _draggableView->setScale(1);
    _draggableView->setVisible(true);
    tween::To(_draggableView, "scale", DraggingViewScaleFactor, LiftSeconds);
}

void ShieldDraggableUIView::OnDrag(QPointF point) {
    const QPointF centre = _draggableView->parentItem()->mapFromScene(point);
    // Position means the top left corner, so half the size is taken off: for an 80 by 80 copy and
    // a point at (200, 100), it is (160, 60).
    _draggableView->setPosition(centre - _draggableView->boundingRect().center());
}

void ShieldDraggableUIView::OnEndDrag(QPointF point) {
    if (!ShieldData()) {
        return;
    }
    log::Info("End drag!");
    _draggableView->setVisible(false);
    DropRequest.Raise(*this, point);
}

}  // namespace tarvelon

#include "moc_shield_draggable_ui_view.cpp"
