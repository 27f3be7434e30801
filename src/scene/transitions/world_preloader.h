#pragma once

#include "view/animation/animator.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

class TarvelonWorldModelsRegistry;

/// The place where the camera waits between two levels: it shows the coming chapter's name and pictures, and a bar.
class WorldPreloader : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, progressFill)
    TARVELON_FIELD(Label, chapterName)
    TARVELON_FIELD(Sprite, castleView)
    TARVELON_FIELD(Sprite, centeryView)
    TARVELON_FIELD(Animator, viewAnimator)

public:
    static constexpr auto ChapterNameLangKeyTemplate = "episode_{0}_name";
    static constexpr auto WorldNameLangKeyTemplate = "episode_extra_{0}_name";
    static constexpr auto EventNameLangKeyTemplate = "event_{0}_name";

    using Behaviour::Behaviour;

    void Construct(const TarvelonWorldModelsRegistry& worlds) { _worlds = &worlds; }

    /// The bar begins to fill after `startLoadingTimeout` seconds, and takes `loadingDuration`.
    void Init(int worldId, int chapterIndex, float startLoadingTimeout, float loadingDuration);

private:
    Task<> FillProgress(float startLoadingTimeout, float loadingDuration);

    const TarvelonWorldModelsRegistry* _worlds = nullptr;
};

}  // namespace tarvelon
