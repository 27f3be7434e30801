#pragma once

#include "core/bonuses/bonus_context.h"

namespace tarvelon {

/// The things that drift across the screen to be tapped. A plain one pays prayers; another carries a collectable or
/// the offer of a booster. When one leaves the screen is the screen's affair.
class QuickTimeDonates {
public:
    explicit QuickTimeDonates(const BonusContext& context);

    void StartIfDue();
    double Gather(glm::vec3 position);
    /// Holds the next one back, so that it does not start the moment that play resumes.
    void Reset();
    void Schedule(float extraDuration);

private:
    struct Cargo {
        std::string collectableId;
        std::string boosterId;
    };

    bool CanGenerateQuickTimeBooster() const;
    Cargo DrawCargo();

    const BonusContext& _context;
    Cargo _cargo;
    double _nextTime = 0;
    double _nextBoosterTime = 0;
    int _availableCollectablesCount = 0;
};

}  // namespace tarvelon
