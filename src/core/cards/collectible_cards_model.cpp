/*
 * Finds cards, sets and pack rarities in the variant that the remote settings select. Reading a
 * variant first builds an index from card id to set, which `GetCardById` then uses to search a
 * single set. The lookups go through `ActualCollectiblesModel`, so the same id can give another
 * result, or null, once the group changes.
 */
#include "core/cards/collectible_cards_model.h"

#include "core/remote_settings/remote_settings.h"
#include "engine/json_cursor.h"
#include "engine/lookup.h"

namespace tarvelon {

using CollectibleCard = CollectibleCardsModel::CollectibleCard;
using CollectibleCardsSet = CollectibleCardsModel::CollectibleCardsSet;

const CollectibleCard* CollectibleCardsSet::GetCardById(std::string_view cardId) const {
    return FindBy(Cards, &CollectibleCard::CardId, cardId);
}

// Walks from the rarest down and stops at the first limit above the roll, which works because the
// limits are cumulative. With Legendary 0.01 and Epic 0.05, a roll of 0.03 is Epic; a
// `rareDropFactor` of 4 lifts the Legendary limit to 0.04, and the same roll is Legendary.
CardRarity CollectibleCardsModel::CardChestInfo::RarityOf(float roll, float rareDropFactor) const {
    const std::pair<CardRarity, float> rarestFirst[] = {{CardRarity::Legendary, LegendaryCardProbability},
                                                        {CardRarity::Epic, EpicCardProbability},
                                                        {CardRarity::Rare, RareCardProbability},
                                                        {CardRarity::Uncommon, UncommonCardProbability}};
    for (const auto& [rarity, probability] : rarestFirst) {
        if (roll < rareDropFactor * probability) {
            return rarity;
        }
    }
    // Common has no limit of its own: it takes whatever the four others leave.
    return CardRarity::Common;
}

void CollectibleCardsModel::CollectibleCardsSetModel::AfterRead(const JsonReader& /*reader*/) {
    for (std::size_t index = 0; index < CardSets.size(); ++index) {
        for (CollectibleCard& card : CardSets[index].Cards) {
            card.SetId = CardSets[index].SetId;
            // `emplace` leaves an existing entry alone. The value is a position rather than a
            // pointer, so it still holds when the variant is copied or moved.
            SetIndexByCardId.emplace(card.CardId, index);
        }
    }
}

int CollectibleCardsModel::PackIndexOf(std::string_view rewardItemId) {
    if (rewardItemId == ShopModel::BigCardsChestId) {
        return 2;
    }
    // An id that is neither the big nor the medium chest falls to pack 0.
    return rewardItemId == ShopModel::MediumCardsChestId ? 1 : 0;
}

const CollectibleCardsModel::CollectibleCardsSetModel& CollectibleCardsModel::ActualCollectiblesModel() const {
    const auto group = remote_settings::Current().CollectiblesBalancesGroup;
    const auto* const alternative = remote_settings::Alternative(CardsSetsABModels, group);
    // Without an alternative for the group, the baseline serves.
    return alternative ? *alternative : CardsSetsBaselineModel;
}

const CollectibleCardsSet* CollectibleCardsModel::GetSetById(std::string_view setId) const {
    return FindBy(ActualCollectiblesModel().CardSets, &CollectibleCardsSet::SetId, setId);
}

const CollectibleCard* CollectibleCardsModel::GetCardById(std::string_view cardId) const {
    const CollectibleCardsSetModel& variant = ActualCollectiblesModel();
    const auto found = variant.SetIndexByCardId.find(cardId);
    return found == variant.SetIndexByCardId.end() ? nullptr : variant.CardSets[found->second].GetCardById(cardId);
}

}  // namespace tarvelon
