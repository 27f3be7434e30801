/*
 * Plays one clip on a source of its own, and destroys the item once that source is no longer
 * playing.
 */
#include "ui_framework/widgets/sound_components.h"

#include "engine/engine.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {

void DestroySoundOnFinish::Start() {
    // Ownership and visual parent both move, since a QObject is deleted along with its parent.
    setParent(Stage::Current().Overlay());
    setParentItem(Stage::Current().Overlay());
    auto& mixer = engine::Port<IMixer>();
    _source = mixer.CreateSource();
    if (const auto clip = mixer.Load(_soundId)) {
        _source->Play(clip, false);
    }
}

void DestroySoundOnFinish::Update() {
    if (!_source->IsPlaying()) {
        Destroy(this);
    }
}

}  // namespace tarvelon

#include "moc_sound_components.cpp"
