#pragma once

#include "core/shop/i_wallet.h"
#include "engine/ports/i_preferences.h"
#include "engine/record.h"

namespace tarvelon {

/// Keeps the gold in a record of its own, so that it outlives every world and every restart of one.
class Wallet final : public IWallet {
public:
    explicit Wallet(IPreferences& preferences);

    int CurrentGold() const override { return _state.GoldValue; }
    bool ConsumeGold(int value) override;
    bool TopUpGold(int value) override;

private:
    struct State {
        int CurrentGold() const { return GoldValue; }

        int GoldValue = 0;

        TARVELON_RECORD(GoldValue, CurrentGold())
    };

    void SetGold(int amount);

    IPreferences& _preferences;
    State _state;
};

}  // namespace tarvelon
