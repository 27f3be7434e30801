#pragma once

#include "core/bonuses/bonus_context.h"

namespace tarvelon {

class QuickTimeDonates;

/// Starts double income and the shop's boosters. One of a kind that is already running is lengthened instead.
class IncomeBoosts {
public:
    IncomeBoosts(const BonusContext& context, QuickTimeDonates& donates) : _context(context), _donates(donates) {}

    bool AddDoubleActiveIncome();
    bool AddDoublePassiveIncome();
    /// False for an id that the shop does not know.
    bool ActivateBooster(const std::string& boosterId);

private:
    /// Gives the seconds left.
    float StartOrLengthen(Bonus kind, float seconds, float effect);
    void StartBooster(Bonus kind, float seconds, float effect);
    void WarpTime(float seconds);

    const BonusContext& _context;
    QuickTimeDonates& _donates;
};

}  // namespace tarvelon
