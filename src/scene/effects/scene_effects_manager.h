#pragma once

#include "view/behaviour.h"

namespace tarvelon {

class IGameStateDataProvider;

/// One effect of the scene's catalogue, and the instances made of it so far.
class DLCEffectInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneEffect)
    TARVELON_TEXT_PROPERTY(effectId, EffectId, )
    TARVELON_TEXT(reference, {})
    /// Where in the scene it is drawn, if not in the manager.
    TARVELON_OPTIONAL_FIELD(QQuickItem, holder)
    TARVELON_PROPERTY(bool, destroyInstancesOnWorldChange, DestroyInstancesOnWorldChange, true, )

public:
    using QObject::QObject;

    /// The first instance with `mainOnly`, else any hidden one; made if need be. Null, and logged, if it cannot be.
    QQuickItem* Instance(bool mainOnly, QQuickItem& manager);
    void DestroyInstances();

private:
    std::vector<QQuickItem*> _instances;
};

/// Hands out the scene's visual effects by id. They are made when first needed and then used again; an effect hides
/// itself when it is over. An id outside the catalogue gives null.
class SceneEffectsManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "dlcEffects")
    TARVELON_INJECT(Behaviour)
    TARVELON_LIST(DLCEffectInfo, dlcEffects)

public:
    using Behaviour::Behaviour;

    void Construct(IGameStateDataProvider& gameState);

    QQuickItem* GetEffect(std::string_view effectId, bool mainOnly);
    /// The same, shown.
    QQuickItem* PlayEffect(std::string_view effectId, bool mainOnly);
    QQuickItem* SetMainEffectActive(std::string_view effectId, bool isActive);

private:
    void OnWorldChangeRequested();
};

}  // namespace tarvelon
