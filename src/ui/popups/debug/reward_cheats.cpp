/*
 * Makes up a random prize from the shop's boosters and the present income, and separately hands
 * out the cards of a random unlocked set.
 */
#include "ui/popups/debug/reward_cheats.h"

#include "core/cards/i_cards_service.h"
#include "core/shop/shop_model.h"
#include "engine/random.h"

namespace tarvelon {
namespace {

constexpr const char* PackSizes[] = {"", "", "med", "big"};

}  // namespace

RewardSet cheats::DrawRewards(const ShopModel& shop, double incomePerSecond) {
    const RewardInfo prayers{Reward::InGameCurrency, incomePerSecond * 100};
    const RewardInfo gold{Reward::Gold, static_cast<double>(random::Range(10, 100))};
    const BoosterInfo* const drawn = random::PickIfAny(shop.Boosters);
    // Without boosters in the shop, more gold comes in their place.
    const RewardInfo booster =
        drawn ? RewardInfo{Reward::Booster, static_cast<double>(random::Range(1, 3)), drawn->Id} : gold;
    const RewardInfo cards{Reward::CardsChest, 1, random::Pick(PackSizes)};
    // The bounds add up, so they must stay in rising order: a draw of 0.15 passes 0.05 and 0.1 and
    // stops at 0.2, the booster. A draw of 0.75 or more passes them all and gets the three rewards
    // below.
    const std::pair<double, RewardSet> below[] = {
        {0.05, {{prayers}}}, {0.1, {{gold}}}, {0.2, {{booster}}}, {0.5, {{cards}}}, {0.75, {{gold, booster}}}};
    const double draw = random::Value();
    for (const auto& [bound, rewards] : below) {
        if (draw < bound) {
            return rewards;
        }
    }
    return {{prayers, gold, booster}};
}

void cheats::AddRandomCardSet(ICardsService& cards) {
    // This is a copy, so erasing the locked sets leaves the model whole.
    auto sets = cards.Model().ActualCollectiblesModel().CardSets;
    std::erase_if(sets, [&cards](const auto& set) { return !cards.IsSetUnlocked(set); });
    if (sets.empty()) {
        return;
    }
    for (const auto& card : random::Pick(sets).Cards) {
        cards.AddCard(card.CardId);
    }
    // Saved once, after the last card, and not at all when no set is unlocked.
    cards.SaveState();
}

}  // namespace tarvelon
