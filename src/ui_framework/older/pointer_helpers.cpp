/*
 * Passes a click on to the accepted object when the hit test finds it under the point, and sets up
 * the backdrop's drags.
 */
#include "ui_framework/older/pointer_helpers.h"

#include <algorithm>

namespace tarvelon {

void click_filter_helper::OnPointerClick(QPointF point) {
    if (!_acceptable_object || (_do_filtering && std::ranges::count(HitTest(point), _acceptable_object) == 0)) {
        return;
    }
    _acceptable_object->ForwardClick(point);
    // Without filtering the click is still forwarded, but this callback is not called.
    if (_do_filtering && m_on_clicked) {
        m_on_clicked();
    }
}

background_controller::background_controller(QQuickItem* parent) : PointerArea(parent) {
    SetDragAxes(Qt::Horizontal | Qt::Vertical);
}

}  // namespace tarvelon

#include "moc_pointer_helpers.cpp"
