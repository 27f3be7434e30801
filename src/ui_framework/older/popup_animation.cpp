/*
 * Fades and scales a popup's window, with or without its backdrop. Each entry point picks whether
 * the backdrop fades along and hands over to enter or leave, which start the tweens, wait for
 * their length and then set the end state outright. The background may be null, but the window may
 * not, and both must live until the task ends.
 */
#include "ui_framework/older/popup_animation.h"

#include "view/animation/tween.h"

namespace tarvelon::popup_animation {
namespace {

constexpr double ShowSeconds = 0.1;
constexpr double HideSeconds = 0.15;
constexpr double BackdropAlpha = 210.0 / 255.0;
constexpr double SmallScale = 0.5;

void jump_to(QQuickItem* background, QQuickItem* window, double opacity, double scale) {
    for (QQuickItem* part : {background, window}) {
        if (part) {
            // A tween still running would overwrite the values set here.
            tween::Kill(part);
            part->setOpacity(opacity);
        }
    }
    window->setScale(scale);
}

void tween_to(QQuickItem* background, QQuickItem* window, double opacity, double scale, double seconds) {
    if (background) {
        tween::To(background, "opacity", opacity, seconds);
    }
    tween::To(window, "opacity", opacity, seconds);
    tween::To(window, "scale", scale, seconds);
}

void set_backdrop(background_controller* background) {
    if (background) {
        background->image().setOpacity(BackdropAlpha);
    }
}

// `faded` is the backdrop that fades with the window: none when the window comes or goes over another, whose dim stays.
Task<> enter(background_controller* faded, background_controller* background, QQuickItem* window) {
    set_backdrop(background);
    // The end state is set first and the start state over it. When nothing fades along, the second
    // call skips the backdrop, which so stands at full opacity from the start.
    jump_to(background, window, 1, 1);
    jump_to(faded, window, 0, SmallScale);
    tween_to(faded, window, 1, 1, ShowSeconds);
    co_await Delay(ShowSeconds);
    jump_to(background, window, 1, 1);
}

Task<> leave(background_controller* faded, background_controller* background, QQuickItem* window) {
    tween_to(faded, window, 0, SmallScale, HideSeconds);
    co_await Delay(HideSeconds);
    // The window has shrunk to half size by now and drops to zero here. A backdrop that did not
    // fade disappears in this step.
    jump_to(background, window, 0, 0);
}

}  // namespace

Task<> show(background_controller* background, QQuickItem* window) {
    return enter(background, background, window);
}

Task<> hide(background_controller* background, QQuickItem* window) {
    return leave(background, background, window);
}

Task<> show_over(background_controller* background, QQuickItem* window) {
    return enter(nullptr, background, window);
}

Task<> hide_over(background_controller* background, QQuickItem* window) {
    return leave(nullptr, background, window);
}

}  // namespace tarvelon::popup_animation
