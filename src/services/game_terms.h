#pragma once

// The kinds that the rules share with the attribution reports. Saves hold their numbers and reports their names, so
// neither may change.
namespace tarvelon {

enum class WorldType { Campaign, Extra, Event };

enum class Goal {
    CollectPrayers = 1,
    ActiveIncomeDuration,
    TapScreen,
    DoubleActivePrayers,
    DoublePassivePrayers,
    IncreaseActiveIncome,
    IncreasePassiveIncome,
    UpgradeItem,
    ReceiveIncome,
    SpendIncome
};

enum class CardRarity { Common, Uncommon, Rare, Epic, Legendary };

enum class ad_type { rewarded, interstitials, banner };

}  // namespace tarvelon
