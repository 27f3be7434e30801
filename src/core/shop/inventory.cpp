/*
 * Keeps booster counts in memory and saves the whole state under one key after each change. Adding
 * and consuming check their own conditions, then both go through ChangeAmount.
 */
#include "core/shop/inventory.h"

#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/saved_record.h"

namespace tarvelon {
namespace {

constexpr std::string_view SaveKey = "InventoryState";

}  // namespace

Inventory::Inventory(IPreferences& preferences)
    : _preferences(preferences), _state(LoadRecord<State>(preferences, SaveKey).value_or(State())) {}

int Inventory::BoostersCount(std::string_view boosterId) const {
    const auto* record = FindBy(_state.Boosters, &InventoryRecord::ItemId, boosterId);
    return record ? record->Amount : 0;
}

bool Inventory::AddBoosters(std::string_view boosterId, int amount) {
    if (amount <= 0) {
        return false;
    }
    ChangeAmount(boosterId, amount);
    return true;
}

bool Inventory::ConsumeBooster(std::string_view boosterId) {
    // This check also protects ChangeAmount, which would otherwise start a new record at -1 for an
    // unknown booster.
    if (BoostersCount(boosterId) <= 0) {
        return false;
    }
    ChangeAmount(boosterId, -1);
    return true;
}

// A booster's first addition creates its record, with the change as its count. A record that drops
// to 0 stays in the list. If saving fails, the new count still holds in memory.
void Inventory::ChangeAmount(std::string_view boosterId, int change) {
    if (auto* record = FindBy(_state.Boosters, &InventoryRecord::ItemId, boosterId)) {
        record->Amount = SaturatingAdd(record->Amount, change);
    } else {
        _state.Boosters.push_back({std::string(boosterId), change});
    }
    if (!SaveRecord(_preferences, SaveKey, _state)) {
        log::Error("Something went wrong on saving Inventory!");
    }
}

}  // namespace tarvelon
