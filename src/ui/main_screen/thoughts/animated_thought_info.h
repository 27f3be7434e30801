#pragma once

#include <QQmlEngine>
#include <QQuickItem>

#include "view/fields.h"

namespace tarvelon {

/// One thing that the hero may think of, and where. Its picture is its children, or the template that `reference`
/// names, made when it is first wanted; without either, the hero only acts it out.
class AnimatedThoughtInfo : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Thought)
    TARVELON_TEXT_PROPERTY(thoughtId, Id, )
    TARVELON_TEXT_PROPERTY(heroAnimation, HeroAnimation, )
    TARVELON_TEXT(reference, {})
    /// Never picked by chance.
    TARVELON_VALUE(bool, manual, false)
    TARVELON_VALUE(QList<int>, awailableInWorlds, {})
    /// None stands for all.
    TARVELON_VALUE(QList<int>, awailableInChapters, {})

public:
    explicit AnimatedThoughtInfo(QQuickItem* parent = nullptr);

    bool CanBePickedIn(int worldId, int chapterIndex) const;
    bool HasView() const { return !childItems().empty(); }
    bool IsReady() const { return HasView() || _reference.empty(); }
    /// A failure is logged, and may be tried again.
    void Preload();
};

}  // namespace tarvelon
