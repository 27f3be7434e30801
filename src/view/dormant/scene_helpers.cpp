/*
 * Helpers for layout, clips, scenes and groups of items on the current stage. The two scene
 * coroutines wait for the next frame before they touch the stage, so the caller's present frame
 * finishes with the old scenes.
 */
#include "view/dormant/scene_helpers.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlProperty>

#include "view/animation/animator.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon::helpers {

void refreshlayout_groups_immediate_and_recursive(QQuickItem& root) {
    if (!root.isVisible()) {
        return;
    }
    // Inner groups go first, because their sizes decide the outer ones.
    for (QQuickItem* child : root.childItems()) {
        refreshlayout_groups_immediate_and_recursive(*child);
    }
    // Matched by name because Qt keeps this base class of Row, Column and Grid in its private
    // headers.
    if (root.inherits("QQuickBasePositioner")) {
        root.ensurePolished();
    }
}

float get_animation_clip_length(const Animator& animator, std::string_view name) {
    const Clip* clip = animator.FindClip(name);
    return clip ? static_cast<float>(clip->Length()) : -1;
}

// The path is taken by value: the coroutine still needs it after the wait, when the caller's
// string may be gone.
Task<> load_scene_async_and_wait(std::string scene_full_path, bool additive) {
    co_await NextFrame();
    Stage& stage = Stage::Current();
    if (additive) {
        QQuickItem* scene = Instantiate(scene_full_path, stage.Canvas());
        QQmlProperty::write(scene, QStringLiteral("anchors.fill"), QVariant::fromValue(stage.Canvas()));
        scene->setVisible(true);
    } else {
        stage.LoadScene(scene_full_path, stage.Services());
    }
}

Task<> unload_scene_async_and_wait(std::string scene_name) {
    co_await NextFrame();
    // childItems returns a copy of the list, so destroying scenes during the loop does not disturb
    // it. Each scene that matches goes.
    for (QQuickItem* scene : Stage::Current().Canvas()->childItems()) {
        if (QFileInfo(qmlContext(scene)->baseUrl().path()).completeBaseName() == ToQString(scene_name)) {
            Destroy(scene);
        }
    }
}

void game_object_list::add(QQuickItem* obj) {
    if (!m_items.contains(obj)) {
        m_items.append(obj);
    }
}

void game_object_list::delete_objects_and_clear() {
    std::ranges::for_each(std::exchange(m_items, {}), Destroy);
}

}  // namespace tarvelon::helpers
