#pragma once

#include <QQuickItem>

#include "view/fields.h"

namespace tarvelon {

/// A window on content that is taller than it, moved by dragging, flicking and the wheel. ScrollView.qml does the
/// moving. Rows that were just added count: the content is laid out before anything is measured.
class ScrollView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewBase)
    TARVELON_FIELD(QQuickItem, flickable)
    TARVELON_FIELD(QQuickItem, content)

public:
    using QQuickItem::QQuickItem;

    QQuickItem* Content() const { return _content; }

    /// How far the content has moved up. Setting it stops a flick, and keeps within the content.
    qreal Offset() const;
    void SetOffset(qreal offset);

    /// 1 at the top and 0 at the bottom.
    qreal VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(qreal position);

    /// Brings an item of the content as near to the middle as the content allows.
    void ScrollTo(const QQuickItem* item);

private:
    qreal Range() const;
};

}  // namespace tarvelon
