#pragma once

#include <string>

#include "engine/interface.h"
#include "services/game_terms.h"

namespace tarvelon {

/// What a screen needs to know of one active goal. It follows the goal's progress.
class IGoal : public Interface {
public:
    virtual Goal GoalType() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    virtual bool IsFulfilled() const = 0;
    virtual double Reward() const = 0;
    /// Empty for a kind without a template.
    virtual std::string DefaultIcon() const = 0;
    virtual std::string NameKey() const = 0;
    /// Its text takes `ValueFormated` as {0} and the item's name as {1}.
    virtual std::string DescriptionKey() const = 0;
    virtual std::string ValueFormated() const = 0;
    /// The upgrade of an `UpgradeItem` goal.
    virtual std::string ItemId() const = 0;
};

}  // namespace tarvelon
