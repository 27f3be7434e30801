#pragma once

#include "view/behaviour.h"

namespace tarvelon {

class ICurrentWorldDataProvider;
class ICutscenesService;
class ITimeProvider;

/// Lets a new player begin with nothing: what the first world earned while its intro played is dropped.
class FirstTimeGameInitializer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_VALUE(int, worldId, 0)
    TARVELON_TEXT(introCutsceneId, {})

public:
    using Behaviour::Behaviour;

    void Construct(ITimeProvider& time, ICurrentWorldDataProvider& world, ICutscenesService& cutscenes);

protected:
    void Start() override;

private:
    void OnCutsceneFinished(const std::string& cutsceneId);

    ITimeProvider* _time = nullptr;
    ICurrentWorldDataProvider* _world = nullptr;
    ICutscenesService* _cutscenes = nullptr;
};

}  // namespace tarvelon
