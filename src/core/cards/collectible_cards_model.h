#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/shop/shop_model.h"
#include "engine/record.h"
#include "services/game_terms.h"

namespace tarvelon {

class JsonReader;

/// The card sets, the packs and the exchange of duplicates, in a default variant and any number of experimental ones.
struct CollectibleCardsModel {
    using CardRarity = tarvelon::CardRarity;
    static constexpr int RaritiesCount = static_cast<int>(CardRarity::Legendary) + 1;
    /// What the screens have room for.
    static constexpr int CardsInSet = 9;
    static constexpr int MostCardsInPack = 8;

    struct UnlockRequirements {
        int WorldId = 0;
        int ChapterId = 0;
        TARVELON_RECORD(WorldId, ChapterId)
    };

    struct CollectibleCard {
        std::string CardId;
        CardRarity Rarity = CardRarity::Common;
        std::string IconReference;
        /// Filled in when the card's variant is read.
        std::string SetId;
        TARVELON_RECORD(CardId, Rarity, IconReference)
    };

    struct CollectibleCardsSet {
        std::string SetId;
        UnlockRequirements Requirements;
        std::string LockedIcon;
        std::string UnlockedIcon;
        int FinishGoldReward = 0;
        std::vector<CollectibleCard> Cards;
        TARVELON_RECORD(SetId, Requirements, LockedIcon, UnlockedIcon, FinishGoldReward, Cards)

        const CollectibleCard* GetCardById(std::string_view cardId) const;
    };

    /// A pack. Its probabilities are cumulative: each includes the rarer ones.
    struct CardChestInfo {
        int GoldPrice = 0;
        int CardsCount = 0;
        float LegendaryCardProbability = 0;
        float EpicCardProbability = 0;
        float RareCardProbability = 0;
        float UncommonCardProbability = 0;
        TARVELON_RECORD(GoldPrice, CardsCount, LegendaryCardProbability, EpicCardProbability, RareCardProbability,
                        UncommonCardProbability)

        /// The rarity that a roll from 0 to 1 gives.
        CardRarity RarityOf(float roll, float rareDropFactor) const;
    };

    struct CardsExchangeInfo {
        int DuplicatesRequired = 0;
        ShopModel::RewardChest RewardChest{};
        TARVELON_RECORD(DuplicatesRequired, RewardChest)
    };

    struct CollectibleCardsSetModel {
        std::vector<CollectibleCardsSet> CardSets;
        std::vector<CardsExchangeInfo> CardsExchangeByRarity;
        std::vector<CardChestInfo> CardChestModels;
        /// Filled in when the variant is read. Of two equal ids the first wins.
        std::map<std::string, std::size_t, std::less<>> SetIndexByCardId;
        TARVELON_RECORD(CardSets, CardsExchangeByRarity, CardChestModels)

        void AfterRead(const JsonReader& reader);
    };

    CollectibleCardsSetModel CardsSetsBaselineModel;
    std::vector<CollectibleCardsSetModel> CardsSetsABModels;
    std::vector<std::string> CardBacksByRarity;
    TARVELON_RECORD(CardsSetsBaselineModel, CardsSetsABModels, CardBacksByRarity)

    /// The pack that a `CardsChest` reward names.
    static int PackIndexOf(std::string_view rewardItemId);

    /// The variant that the remote settings choose.
    const CollectibleCardsSetModel& ActualCollectiblesModel() const;
    const CollectibleCardsSet* GetSetById(std::string_view setId) const;
    const CollectibleCard* GetCardById(std::string_view cardId) const;
};

}  // namespace tarvelon
