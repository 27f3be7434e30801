#pragma once

#include "view/behaviour.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

class IGameStateDataProvider;

/// Swaps a picture for that of the campaign that was played last. The first campaign keeps the template's own.
class TarvelonIntroArtSelector : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, art)
    TARVELON_TEXT(world20Art, "")
    TARVELON_TEXT(world21Art, "")

public:
    using Behaviour::Behaviour;

    void Construct(IGameStateDataProvider& gameState) { _gameState = &gameState; }

protected:
    void Awake() override;

private:
    IGameStateDataProvider* _gameState = nullptr;
};

}  // namespace tarvelon
