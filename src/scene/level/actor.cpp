/*
 * Switches an actor between its looks by visibility, reading its direct children afresh for each
 * lookup or switch.
 */
#include "scene/level/actor.h"

#include "engine/lookup.h"

namespace tarvelon {

const Look* Actor::FindLook(std::string_view viewId) const {
    const QList<Look*> looks = Looks();
    Look* const* found = FindBy(looks, &Look::Name, viewId);
    return found ? *found : nullptr;
}

void Actor::ShowOnly(const Look* shown) {
    for (Look* look : Looks()) {
        look->setVisible(look == shown);
    }
}

void Actor::componentComplete() {
    QQuickItem::componentComplete();
    // By completion the declared children exist, so the first look can be picked here.
    ShowOnly(LookAt(0));
}

}  // namespace tarvelon

#include "moc_actor.cpp"
