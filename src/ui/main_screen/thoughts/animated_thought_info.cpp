/*
 * Decides whether a thought suits a world and chapter, and builds its picture from a template on
 * demand.
 */
#include "ui/main_screen/thoughts/animated_thought_info.h"

#include "engine/log.h"
#include "view/templates.h"

namespace tarvelon {

AnimatedThoughtInfo::AnimatedThoughtInfo(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
}

bool AnimatedThoughtInfo::CanBePickedIn(int worldId, int chapterIndex) const {
    // The two lists treat emptiness differently: no worlds means the thought is never picked by
    // chance, no chapters means that it fits each chapter.
    return !_manual && _awailableInWorlds.contains(worldId) &&
           (_awailableInChapters.empty() || _awailableInChapters.contains(chapterIndex));
}

void AnimatedThoughtInfo::Preload() {
    try {
        Spawn(_reference, this);
    } catch (const TemplateError& failure) {
        log::Error("Cannot load thoughts with id {}", Id());
        log::Exception(failure);
    }
}

}  // namespace tarvelon

#include "moc_animated_thought_info.cpp"
