#pragma once

#include <QPointer>
#include <QQuickItem>
#include <string>
#include <vector>

#include "engine/task.h"

namespace tarvelon {

class Animator;

namespace helpers {

/// Lays out every shown row, column and grid at and below `root` now, not at the end of the frame.
void refreshlayout_groups_immediate_and_recursive(QQuickItem& root);

/// In seconds; -1 when there is no such clip.
float get_animation_clip_length(const Animator& animator, std::string_view name);

/// Shows the template in the next frame, over the open scenes or in their place. Throws TemplateError.
Task<> load_scene_async_and_wait(std::string scene_full_path, bool additive);
/// A scene's name is that of its file, without folder and extension.
Task<> unload_scene_async_and_wait(std::string scene_name);

/// Items that are destroyed together. One that has gone meanwhile is passed over.
class game_object_list {
public:
    void add(QQuickItem* obj);
    void delete_objects_and_clear();

private:
    QList<QPointer<QQuickItem>> m_items;
};

}  // namespace helpers
}  // namespace tarvelon
