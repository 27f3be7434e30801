#pragma once

#include <string>
#include <vector>

#include "core/shop/i_inventory.h"
#include "engine/ports/i_preferences.h"
#include "engine/record.h"

namespace tarvelon {

/// Keeps the booster counts in a record of their own. A count stops at the largest integer.
class Inventory final : public IInventory {
public:
    explicit Inventory(IPreferences& preferences);

    int BoostersCount(std::string_view boosterId) const override;
    bool AddBoosters(std::string_view boosterId, int amount) override;
    bool ConsumeBooster(std::string_view boosterId) override;

private:
    struct InventoryRecord {
        std::string ItemId;
        int Amount = 0;

        TARVELON_RECORD(ItemId, Amount)
    };

    struct State {
        std::vector<InventoryRecord> Boosters;

        TARVELON_RECORD(Boosters)
    };

    void ChangeAmount(std::string_view boosterId, int change);

    IPreferences& _preferences;
    State _state;
};

}  // namespace tarvelon
