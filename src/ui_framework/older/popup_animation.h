#pragma once

#include "engine/task.h"
#include "ui_framework/older/pointer_helpers.h"

/// How an older modal comes and goes. The backdrop may be null; both must outlive the routine.
namespace tarvelon::popup_animation {

Task<> show(background_controller* background, QQuickItem* window);
Task<> hide(background_controller* background, QQuickItem* window);
/// The same over another modal, whose backdrop this one's replaces at once: only the window comes and goes.
Task<> show_over(background_controller* background, QQuickItem* window);
Task<> hide_over(background_controller* background, QQuickItem* window);

inline Task<> show(QQuickItem* window) {
    return show(nullptr, window);
}

inline Task<> hide(QQuickItem* window) {
    return hide(nullptr, window);
}

}  // namespace tarvelon::popup_animation
