/*
 * Connects the pointer area above to an animator found from it, once at the start; if either is
 * absent, nothing is connected.
 */
#include "ui_framework/widgets/button_animation_helper.h"

#include "view/animation/animator.h"
#include "view/templates.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon {

void button_animation_helper::Start() {
    auto* area = FindAbove<PointerArea>(this);
    if (auto* animator = area ? Find<Animator>(area) : nullptr) {
        // With the animator as context, Qt drops the connection when it is destroyed, so the
        // captured pointer cannot dangle.
        connect(area, &PointerArea::pointerDown, animator, [animator] { animator->SetTrigger("down"); });
        connect(area, &PointerArea::pointerUp, animator, [animator] { animator->SetTrigger("up"); });
    }
}

}  // namespace tarvelon

#include "moc_button_animation_helper.cpp"
