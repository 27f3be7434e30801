#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// A link to one of the game's pages that pays gold the first time that it is followed.
class SocialLink : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Button, socialBtn)
    TARVELON_FIELD(QQuickItem, rewardRoot)
    TARVELON_FIELD(Label, rewardValue)

public:
    using Behaviour::Behaviour;

    void Construct(IGameStateDataProvider& gameState, IWorldBonusesService& bonusesService) {
        _gameState = &gameState;
        _bonusesService = &bonusesService;
    }
    /// Once. `flag` is the stored name under which the payment is remembered.
    void Init(const std::string& url, const std::string& flag, int rewardGold);

private:
    void ApplyRewardIfNeed(const std::string& flag, int rewardGold);

    IGameStateDataProvider* _gameState = nullptr;
    IWorldBonusesService* _bonusesService = nullptr;
};

}  // namespace tarvelon
