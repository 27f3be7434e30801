/*
 * Checks each gold change, then passes it through SetGold, which updates the balance, raises the
 * event and saves the record.
 */
#include "core/shop/wallet.h"

#include "engine/numbers.h"
#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr std::string_view SaveKey = "PlayerWallet";

}  // namespace

Wallet::Wallet(IPreferences& preferences)
    : _preferences(preferences), _state(LoadRecord<State>(preferences, SaveKey).value_or(State())) {}

bool Wallet::ConsumeGold(int value) {
    // A negative price would add gold, so it is refused; a price of 0 succeeds.
    if (value < 0 || CurrentGold() < value) {
        return false;
    }
    SetGold(CurrentGold() - value);
    return true;
}

bool Wallet::TopUpGold(int value) {
    if (value <= 0) {
        return false;
    }
    // Saturates, so a large reward cannot turn the balance negative.
    SetGold(SaturatingAdd(CurrentGold(), value));
    return true;
}

void Wallet::SetGold(int amount) {
    const int oldAmount = std::exchange(_state.GoldValue, amount);
    GoldValueChanged.Raise(oldAmount, amount);
    SaveRecord(_preferences, SaveKey, _state);
}

}  // namespace tarvelon
