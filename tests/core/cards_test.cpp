/*
 * Checks how packs are drawn, how new and spare cards are counted, how a finished set pays and how
 * a damaged collection loads. The fixture swaps in a tiny catalogue before `Start`, and nearly
 * everything then goes through `ICardsService`. A second `Start` in a test restarts the game from
 * what it had flushed, so the checks after it are about saved data.
 */
#include "core/cards/i_cards_service.h"
#include "core_fixture.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;

/// Pack 0 holds only common cards, pack 1 only legendary ones, and pack 2 a thousand mixed.
struct Cards : CoreFixture {
    Cards() {
        game.CutScenes = {};
        // Set `first` is open from the start, `second` needs chapter 1 and `far` needs world 20.
        // The odds are cumulative limits: in the last pack a roll below 0.1 is legendary, the
        // equal epic limit leaves no roll for epic, and rolls from 0.1 up to 0.4 are rare.
        game.Cards = FromJson<CollectibleCardsModel>(R"({
            "CardsSetsBaselineModel": {
                "CardSets": [
                    {"SetId": "first", "FinishGoldReward": 40,
                     "Cards": [{"CardId": "a"}, {"CardId": "b"}, {"CardId": "c"}, {"CardId": "rare", "Rarity": "Rare"}]},
                    {"SetId": "second", "Requirements": {"ChapterId": 1}, "Cards": [{"CardId": "gem", "Rarity": "Legendary"}]},
                    {"SetId": "far", "Requirements": {"WorldId": 20}, "Cards": [{"CardId": "z"}]}],
                "CardChestModels": [
                    {"CardsCount": 8}, {"CardsCount": 2, "LegendaryCardProbability": 1},
                    {"CardsCount": 1000, "LegendaryCardProbability": 0.1, "EpicCardProbability": 0.1, "RareCardProbability": 0.4}]},
            "CardsSetsABModels": [{"CardSets": [{"SetId": "other"}]}]})");
    }

    ICardsService& Service() { return Get<ICardsService>(); }

    // Relies on `CardsPackOpened` firing before `OpenCardsPack` returns.
    std::vector<std::string> Open(int pack) {
        std::vector<std::string> drawn;
        const auto opened = Service().CardsPackOpened.Subscribe([&](const auto& ids) { drawn = ids; });
        EXPECT_TRUE(Service().OpenCardsPack(pack));
        return drawn;
    }

    void Add(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            Service().AddCard(id);
        }
    }
};

TEST_F(Cards, TheRarestThresholdThatTheRollIsBelowDecides) {
    const CollectibleCardsModel::CardChestInfo pack{0, 1, 0.01f, 0.05f, 0.2f, 0.5f};
    const struct {
        float roll, factor;
        CardRarity rarity;
    } cases[] = {{0.012f, 1.5f, CardRarity::Legendary},
                 {0.012f, 1, CardRarity::Epic},
                 {0.19f, 1, CardRarity::Rare},
                 {0.7f, 1.5f, CardRarity::Uncommon},
                 {0.75f, 1.5f, CardRarity::Common}};
    for (const auto& [roll, factor, rarity] : cases) {
        EXPECT_EQ(pack.RarityOf(roll, factor), rarity) << roll;
    }
}

TEST_F(Cards, PacksDrawByTheirOddsFromTheUnlockedSets) {
    Start();
    EXPECT_FALSE(Service().OpenCardsPack(-1));
    EXPECT_FALSE(Service().OpenCardsPack(3));
    EXPECT_THAT(Open(1), ElementsAre("rare", "rare")) << "the nearest rarity that has a card";

    World().JumpToChapter(1);
    const auto drawn = Open(2);
    // The tolerances are about three standard deviations: sqrt(1000 * 0.1 * 0.9) is 9.5 and
    // sqrt(1000 * 0.3 * 0.7) is 14.5.
    EXPECT_NEAR(std::ranges::count(drawn, "gem"), 100, 30);
    EXPECT_NEAR(std::ranges::count(drawn, "rare"), 300, 45);
    EXPECT_EQ(std::ranges::count(drawn, "z"), 0);
    // Common ids are one letter long. `gem` and `rare` are alone in their rarity, so they may
    // repeat.
    const auto isRepeatedCommon = [](const auto& one, const auto& next) { return one == next && one.size() == 1; };
    EXPECT_EQ(std::ranges::adjacent_find(drawn, isRepeatedCommon), drawn.end());
}

TEST_F(Cards, FirstCopiesAreNewUntilSeenAlsoAfterARestart) {
    Start();
    std::vector<int> announced;
    const auto available = Service().NewCardsAvailable.Subscribe([&](int count) { announced.push_back(count); });
    Open(1);
    Open(1);
    EXPECT_THAT(announced, ElementsAre(1));

    Start();
    EXPECT_EQ(Service().CurrentCardsCount("rare"), 4);
    EXPECT_EQ(Service().TotalNewCardsCount(), 1);
    Service().ResetSetNewCardsCount("first");
    Start();
    EXPECT_EQ(Service().TotalNewCardsCount(), 0);
}

TEST_F(Cards, ACompleteSetPaysOnce) {
    Start();
    Add({"a", "a", "b", "c", "unknown"});
    EXPECT_FALSE(Service().FinishSetAndClaimReward("first"));
    EXPECT_FALSE(Service().FinishSetAndClaimReward("unknown"));
    Add({"rare"});
    EXPECT_TRUE(Service().FinishSetAndClaimReward("first"));

    Start();
    EXPECT_FALSE(Service().FinishSetAndClaimReward("first"));
    EXPECT_EQ(Shop().Wallet().CurrentGold(), 40);
}

TEST_F(Cards, AnExchangeNeverTakesTheLastCopy) {
    Start();
    Add({"a", "a", "a", "b", "c", "c", "rare", "rare"});
    EXPECT_FALSE(Service().RemoveCardsDuplicatesByRarity(CardRarity::Common, 4));
    // Spare copies are those beyond the first: 2 of `a`, 0 of `b` and 1 of `c`. The refused
    // request for 4 must not have taken any.
    EXPECT_EQ(Service().CardsDuplicatesByRarity(CardRarity::Common), 3);
    EXPECT_TRUE(Service().RemoveCardsDuplicatesByRarity(CardRarity::Common, 3));

    Start();
    EXPECT_EQ(Service().UniqueSetCardsCount("first"), 4);
    EXPECT_EQ(Service().CardsDuplicatesByRarity(CardRarity::Common), 0);
    EXPECT_EQ(Service().CardsDuplicatesByRarity(CardRarity::Rare), 1);
}

TEST_F(Cards, TheRemoteGroupChoosesTheVariantOrElseTheBaseline) {
    for (const auto& [group, setId] : {std::pair("1", "other"), {"2", "first"}, {"-1", "first"}}) {
        services.remoteConfig.values["CollectiblesBalancesGroup"] = group;
        Start();
        EXPECT_TRUE(Service().IsSetUnlocked(setId)) << group;
    }
}

TEST_F(Cards, ADamagedCollectionStaysPlayable) {
    const struct {
        std::string text;
        bool isReadable;
    } cases[] = {{R"({"Cards": [{"CardId": "a", "Amou)", false},
                 {R"({"Cards": 7})", false},
                 {R"({"Sets": null, "Cards": [null, {"CardId": null}, {"CardId": "gone", "Amount": 9}]})", true},
                 {R"({"Sets": [{"SetId": "first", "NewCardsCount": 2147483647}],
                      "Cards": [{"CardId": "a", "Amount": 2147483647}, {"CardId": "b", "Amount": -2147483648}]})",
                  true}};
    for (const auto& [text, isReadable] : cases) {
        // Both maps are replaced because a restart goes back to the flushed one.
        preferences.values = preferences.flushed = {{"CardsStateSave", text}};
        Start();
        EXPECT_EQ(Open(0).size(), 8U);
        // Set `first` has four cards, so even a saved count of 2147483647 must come down to 4 or
        // fewer.
        EXPECT_THAT(Service().TotalNewCardsCount(), testing::AllOf(testing::Gt(0), testing::Lt(5)));
        // Eight common cards spread over `a`, `b` and `c` leave at least 8 - 3 = 5 spare copies,
        // whatever was drawn.
        EXPECT_TRUE(Service().RemoveCardsDuplicatesByRarity(CardRarity::Common, 5));
        EXPECT_EQ(preferences.GetString("CardsStateSave.unreadable"), isReadable ? "" : text);
    }
}

}  // namespace
}  // namespace tarvelon
