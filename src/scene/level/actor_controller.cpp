/*
 * Switches groups of actors by name, working through Group, which filters a list gathered once at
 * construction. The level's manager wraps the controller and adds a check of the id, while a hero
 * uses the controller directly. The list holds plain pointers, so the actors must outlive the
 * controller, and actors created later are not in it.
 */
#include "scene/level/actor_controller.h"

#include "engine/log.h"
#include "engine/lookup.h"
#include "scene/level/actor.h"
#include "view/templates.h"

namespace tarvelon {

actor_controller::actor_controller(QQuickItem& root) : _root(root), _actors(FindAll<Actor>(&root)) {}

std::vector<std::string> actor_controller::SupportedGroups() const {
    std::vector<std::string> names;
    for (const Actor* actor : _actors) {
        if (!Contains(names, actor->Name())) {
            names.push_back(actor->Name());
        }
    }
    return names;
}

QQuickItem* actor_controller::GetActorRoot(std::string_view actorId) const {
    const std::vector<Actor*> group = Group(actorId);
    return group.empty() ? &_root : group.front();
}

void actor_controller::SetActorVisible(std::string_view actorId, bool isVisible) {
    for (Actor* actor : Group(actorId)) {
        actor->setVisible(isVisible);
    }
}

// An actor that lacks the view hides all its looks, yet one match in the group is enough for true:
// if a coat has "gold" and its sleeves do not, the coat shows it and the sleeves show nothing.
bool actor_controller::SetActorGroupActive(std::string_view groupId, std::optional<std::string_view> groupViewId) {
    bool found = false;
    for (Actor* actor : Group(groupId)) {
        const Look* look = groupViewId ? actor->FindLook(*groupViewId) : nullptr;
        actor->ShowOnly(look);
        found = found || look || !groupViewId;
    }
    return found;
}

// An index outside the list gives a null look, so with two looks both 2 and -1 hide them and still
// return true.
bool actor_controller::SetActorGroupActive(std::string_view groupId, int viewIndex) {
    const std::vector<Actor*> group = Group(groupId);
    for (Actor* actor : group) {
        actor->ShowOnly(actor->LookAt(viewIndex));
    }
    return !group.empty();
}

void actor_controller::DisableAllViews() {
    for (Actor* actor : _actors) {
        actor->ShowOnly(nullptr);
    }
}

std::vector<Actor*> actor_controller::Group(std::string_view groupId) const {
    std::vector<Actor*> group = _actors;
    std::erase_if(group, [groupId](const Actor* actor) { return actor->Name() != groupId; });
    return group;
}

LevelActorsManager::LevelActorsManager(QQuickItem& level) : _level(level), _actors(level) {}

bool LevelActorsManager::SetActorVisible(std::string_view actorId, bool isVisible) {
    _actors.SetActorVisible(actorId, isVisible);
    return Require(actorId);
}

bool LevelActorsManager::SetActorView(std::string_view actorId, std::string_view viewId) {
    _actors.SetActorGroupActive(actorId, viewId);
    return Require(actorId);
}

// The controller answers an unknown id with its own item, so the name is checked first to tell the
// two apart.
QQuickItem* LevelActorsManager::GetActorRoot(std::string_view actorId) const {
    return Contains(_actors.SupportedGroups(), actorId) ? _actors.GetActorRoot(actorId) : nullptr;
}

bool LevelActorsManager::Require(std::string_view actorId) const {
    const bool known = GetActorRoot(actorId) != nullptr;
    if (!known) {
        log::Error("Actor with id {} wasn't find in level {}!", actorId, _level.objectName().toStdString());
    }
    return known;
}

}  // namespace tarvelon
