#pragma once

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/bonuses/permanent_factors.h"
#include "core/clock/i_time_provider.h"
#include "core/game/tarvelon_game_model.h"
#include "core/shields/i_shields_service.h"
#include "core/shop/i_shop_service.h"
#include "core/state/tarvelon_world_state.h"
#include "core/worlds/i_current_world_data_provider.h"

namespace tarvelon {

/// What the parts of the bonuses service share: its collaborators, and the service itself for its events.
struct BonusContext {
    IWorldBonusesService& service;
    const TarvelonGameModel& model;
    IShopService& shop;
    ITimeProvider& time;
    ICurrentWorldDataProvider& world;
    IGameStateDataProvider& gameState;
    IShieldsService& shields;
    PermanentFactors factors{shop.ShopModel(), gameState};

    TarvelonWorldState& State() const { return world.CurrentWorldState(); }

    /// A drawn number of seconds of base passive income, raised by a permanent upgrade.
    double DrawIncome(const FloatRange& seconds, PermanentUpgrade raisedBy) const {
        return State().BasePassiveIncomePerSecond * seconds.Evaluate() * factors.Of(raisedBy);
    }
};

}  // namespace tarvelon
