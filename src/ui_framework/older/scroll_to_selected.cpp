/*
 * Scrolls a view by a part of the remaining way on each update, until the chosen child of its
 * content is near the top. `move_to` only stores the child and clears the stopped flag; the update
 * does the moving and sets the flag again at the end.
 */
#include "ui_framework/older/scroll_to_selected.h"

#include <algorithm>
#include <cmath>

namespace tarvelon {

void scroll_to_selected::move_to(QQuickItem* obj) {
    m_selected = obj;
    m_stopped = false;
}

bool scroll_to_selected::is_object_visible(const QQuickItem* selected, qreal bias) const {
    return is_child(selected) && !is_object_hidden_up(selected, bias) && !is_object_hidden_down(selected, bias);
}

bool scroll_to_selected::is_object_hidden_up(const QQuickItem* selected, qreal bias) const {
    return is_child(selected) && selected->y() + bias < _scroll_view->Offset();
}

bool scroll_to_selected::is_object_hidden_down(const QQuickItem* selected, qreal bias) const {
    return is_child(selected) &&
           selected->y() + selected->height() - bias > _scroll_view->Offset() + _scroll_view->height();
}

void scroll_to_selected::Update() {
    constexpr qreal NearEnough = 0.005;
    if (m_stopped || !is_child(m_selected)) {
        return;
    }
    const qreal range = _scroll_view->Content()->height() - _scroll_view->height();
    // Position 1 is the top: a child at y 300 in a range of 1200 gives 0.75. Children near the end
    // clamp to 0, and content no taller than the view stays at 1, with no division.
    const qreal target = range > 0 ? std::clamp(1 - m_selected->y() / range, 0.0, 1.0) : 1;
    // The cap at 1 keeps a long frame from overshooting: at speed 10, a frame of 0.1 s or more
    // lands on the target.
    const qreal step = std::clamp(_scrollSpeed * engine::DeltaTime(), 0.0, 1.0);
    const qreal position = std::lerp(_scroll_view->VerticalNormalizedPosition(), target, step);
    _scroll_view->SetVerticalNormalizedPosition(position);
    m_stopped = std::abs(position - target) < NearEnough;
}

}  // namespace tarvelon

#include "moc_scroll_to_selected.cpp"
