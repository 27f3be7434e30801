#pragma once

#include <string_view>

#include "engine/interface.h"

namespace tarvelon {

/// The boosters that the player owns. Every change is saved.
class IInventory : public Interface {
public:
    virtual int BoostersCount(std::string_view boosterId) const = 0;

    /// False for an `amount` that is not above 0.
    virtual bool AddBoosters(std::string_view boosterId, int amount) = 0;

    /// Takes one; false when there is none.
    virtual bool ConsumeBooster(std::string_view boosterId) = 0;
};

}  // namespace tarvelon
