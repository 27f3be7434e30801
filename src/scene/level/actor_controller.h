#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;

namespace tarvelon {

class Actor;

/// Switches the looks of the actors below one item, by name. Actors that share a name are one group and switch
/// together, as a hero's coat and its sleeves do.
class actor_controller {
public:
    explicit actor_controller(QQuickItem& root);

    std::vector<std::string> SupportedGroups() const;
    /// The group's first actor; the controller's own item for an unknown group.
    QQuickItem* GetActorRoot(std::string_view actorId) const;
    void SetActorVisible(std::string_view actorId, bool isVisible);

    /// Shows that view alone, or none. False for an unknown group, and for an unknown view, which hides the group.
    bool SetActorGroupActive(std::string_view groupId, std::optional<std::string_view> groupViewId);
    /// False only for an unknown group; an index beyond the views hides it.
    bool SetActorGroupActive(std::string_view groupId, int viewIndex);
    void DisableAllViews();

private:
    std::vector<Actor*> Group(std::string_view groupId) const;

    QQuickItem& _root;
    std::vector<Actor*> _actors;
};

/// The actors of a level. Unlike a hero's, an id that the level lacks is a fault of the content, and is logged.
class LevelActorsManager {
public:
    explicit LevelActorsManager(QQuickItem& level);

    /// Both are false for an unknown actor.
    bool SetActorVisible(std::string_view actorId, bool isVisible);
    bool SetActorView(std::string_view actorId, std::string_view viewId);

    /// Null for an unknown actor, which is not logged.
    QQuickItem* GetActorRoot(std::string_view actorId) const;
    void DisableAllActors() { _actors.DisableAllViews(); }

private:
    bool Require(std::string_view actorId) const;

    QQuickItem& _level;
    actor_controller _actors;
};

}  // namespace tarvelon
