#pragma once

#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// The player's gold. Every change is announced, then saved.
class IWallet : public Interface {
public:
    virtual int CurrentGold() const = 0;

    /// Takes `value` gold, or nothing when the balance is short or `value` is negative.
    virtual bool ConsumeGold(int value) = 0;

    /// False for a `value` that is not above 0. The balance stops at the largest integer.
    virtual bool TopUpGold(int value) = 0;

    Event<int, int> GoldValueChanged;  ///< The old amount and the new.
};

}  // namespace tarvelon
