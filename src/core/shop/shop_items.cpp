/*
 * Works out the prices and the localized texts that shop items show.
 */
#include "core/shop/shop_items.h"

#include "engine/numbers.h"
#include "engine/text.h"

namespace tarvelon {

std::string BaseShopItemInfo::GetDescriptionFormated() const {
    return Localize(DescriptionKey());
}

// Level 1 costs the base price, as no levels are owned yet. With base 100, increment 10, power
// 1.05 and factor 1, level 3 costs 10 * 2 * 1.1025 + 100 = 122.05, rounded to 122.
int PermanentUpgradeInfo::CalcPrice(int nextLevel, float costFactor) const {
    const float levelsOwned = static_cast<float>(nextLevel) - 1;
    const float growth = PriceIncrementPerLevel * levelsOwned * std::pow(PriceLevelPow, levelsOwned);
    return RoundToInt((growth + static_cast<float>(BasePrice)) * costFactor);
}

std::string PermanentUpgradeInfo::GetDescriptionFormated() const {
    return Localize(DescriptionKey(), RoundToInt(ValuePerLevel * 100));
}

// Two decimals are always printed, so the mark sits three characters from the end.
std::string InnapInfo::FormattedPrice(float factor) const {
    std::string amount = fmt::format("{:.2f}", USDPrice * factor);
    // The cents are parted off as the player's language does it: "$0,99" in German.
    amount.replace(amount.size() - 3, 1, Localize("decimal_separator"));
    return "$" + amount;
}

}  // namespace tarvelon
