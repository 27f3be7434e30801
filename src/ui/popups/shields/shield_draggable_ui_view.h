#pragma once

#include "ui/popups/shields/shield_ui_view.h"

namespace tarvelon {

/// An owned shield that can be picked up: a larger copy follows the pointer until it is let go.
class ShieldDraggableUIView : public ShieldUIView {
    Q_OBJECT
    QML_ELEMENT
    /// The floating copy. It lies above the popup's content, and all views share it.
    TARVELON_FIELD(Sprite, draggableView)

public:
    explicit ShieldDraggableUIView(QQuickItem* parent = nullptr);

    /// The view, and the point of the window at which its shield was let go.
    Event<const ShieldDraggableUIView&, QPointF> DropRequest;

protected:
    void OnBeginDrag(QPointF point) override;
    void OnDrag(QPointF point) override;
    void OnEndDrag(QPointF point) override;
};

}  // namespace tarvelon
