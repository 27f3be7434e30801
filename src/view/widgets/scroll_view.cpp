/*
 * Measures and moves a flickable through its QML properties, with every change of position passing
 * through SetOffset, which stops a flick and clamps.
 */
#include "view/widgets/scroll_view.h"

namespace tarvelon {
namespace {

// Works from the innermost items outwards, since a parent's layout may build on the sizes of its
// children.
void LayOut(QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        if (child->isVisible()) {
            LayOut(*child);
        }
    }
    item.ensurePolished();
}

}  // namespace

qreal ScrollView::Offset() const {
    return _flickable->property("contentY").toReal();
}

void ScrollView::SetOffset(qreal offset) {
    QMetaObject::invokeMethod(_flickable, "cancelFlick");
    _flickable->setProperty("contentY", std::clamp(offset, 0.0, Range()));
}

qreal ScrollView::VerticalNormalizedPosition() const {
    const qreal range = Range();
    // Content that fits leaves nothing to divide by and counts as at the top. With a range of 400,
    // offset 100 gives 0.75.
    return range > 0 ? 1 - Offset() / range : 1;
}

void ScrollView::SetVerticalNormalizedPosition(qreal position) {
    SetOffset((1 - position) * Range());
}

void ScrollView::ScrollTo(const QQuickItem* item) {
    LayOut(*_content);
    SetOffset(item->mapToItem(_content->parentItem(), item->boundingRect().center()).y() - height() / 2);
}

qreal ScrollView::Range() const {
    LayOut(*_content);
    return std::max(0.0, _flickable->property("contentHeight").toReal() - height());
}

}  // namespace tarvelon

#include "moc_scroll_view.cpp"
