#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/game/tarvelon_game_model.h"
#include "ui/kit/plate.h"
#include "view/behaviour.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// Dresses the heavenly prayer's button in the icon and the colour of the prayer on offer.
class PrayersButtonStyleSetter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Sprite, icon)
    TARVELON_FIELD(Plate, timerBack)

public:
    void Construct(const TarvelonGameModel& gameModel, IWorldBonusesService& bonusesService);

    void InitView();

protected:
    void OnEnable() override { InitView(); }

private:
    const TarvelonGameModel* _gameModel = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;
};

}  // namespace tarvelon
