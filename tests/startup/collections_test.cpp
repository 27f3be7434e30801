/*
 * Checks that chests, card packs, event stages and exchanges pay exactly what they should, by
 * planting rewards in the models of a running game and then playing on. The constructor has
 * already launched and settled the game, so each test begins in a live session and edits the
 * objects that the services use. Amounts are made exact by giving a range the same lower and upper
 * end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/events/game_event_data_provider.h"
#include "core/shields/i_shields_service.h"
#include "core/shop/i_shop_service.h"
#include "core/state/tarvelon_event_state.h"
#include "support/played_game.h"

namespace tarvelon {
namespace {

struct Collections : PlayedGame {
    Collections() {
        Start(true);
        Play("settle");
    }

    TarvelonEventState& EnterEvent() {
        // The active event's state is read only after world 100 is reached, and the caller may
        // edit what it gets before scoring.
        Play("tap debugBtn\ntap world100\nuntil world 100\nsettle");
        return *Events().ActiveEventState();
    }

    static IEventDataProvider& Events() { return screen::Service<IEventDataProvider>(); }
    static ICardsService& Cards() { return screen::Service<ICardsService>(); }
    static int Gold() { return screen::Service<IShopService>().Wallet().CurrentGold(); }
};

TEST_F(Collections, EveryChestAndPackOfAnEventsPrizeIsOpenedBeforeTheWayHome) {
    // The range from 100 to 100 leaves no chance in the red chest, so the final gold can be
    // compared exactly.
    screen::Service<ShopModel>().RedChestReward = {1, {{Reward::Gold, 1, "", {100, 100}}}};
    std::vector<std::size_t> packs;
    // Declared after packs and kept in a local, so the subscription ends before the vector it
    // writes to is destroyed.
    const auto opened = Cards().CardsPackOpened.Subscribe([&](auto& ids) { packs.push_back(ids.size()); });
    // An ordinary chest sits between two card chests, so the prize has to continue past a popup of
    // another kind and reach the last pack.
    EnterEvent().FirstPlacesRewards[0] = {
        {{Reward::CardsChest, 1, "small"}, {Reward::Chest, 1, "red"}, {Reward::CardsChest, 1, "med"}}};
    // A score this large secures the first place, whose prize was just replaced.
    Events().AddEventScore(1'000'000);

    // Being away for 200000 seconds takes the game past the end of the event. The world must still
    // be 100 while the card chest popup is up, and the way home opens only when the whole prize
    // has been shown.
    Play(R"(away 200000
            until popup WelcomeBackPopup
            tap getButton
            until popup FinishEventPopup
            tap tapToCollect
            until visible readyToCloseHolder
            tap backdrop
            until popup RewardPopup
            tap close
            until popup OpenCardsChestPopup
            expect world 100
            settle
            until world 0)");

    EXPECT_THAT(packs, testing::ElementsAre(2, 4));
    EXPECT_EQ(Gold(), 100);
}

TEST_F(Collections, AStagePaysWhatItShowsWithTheShieldsFactorAndNothingAfterTheEvent) {
    TarvelonEventState& event = EnterEvent();
    // A score of 200 passes the stages at 100 and 150 and lies halfway to the one at 250: (200 -
    // 150) / (250 - 150) = 0.5, the fill checked on the third bar.
    event.ScoreRewards = {{100, {{{Reward::Gold, 20}}}}, {150, {{{Reward::Gold, 40}}}}, {250, {{{Reward::Gold, 60}}}}};
    Events().AddEventScore(200);
    Play("tap eventRewardsButton\nuntil text rewards[0] +20\nsettle");
    screen::Service<IShieldsService>().UnlockShield("shield_laurel");
    screen::Service<IShieldsService>().SetEquippedShieldId("shield_laurel", 0);

    // The shield raises the first stage from 20 to 30. The gold must match the amount shown at
    // collection, not the one in the table.
    Play("tap eventRewardsButton\nuntil text rewards[0] +30\ntap collectButton[0]\nsettle\ntap eventRewardsButton");
    EXPECT_EQ(Gold(), 30);
    EXPECT_EQ(screen::Find("EventRewardGoalUIItemView[2].progressFill")->property("fillAmount"), 0.5);

    // Moves the start so far back that the event is over while its rewards popup is open, and that
    // popup has to give way to the closing one.
    event.StartEventTime = 0;
    Play("until popup FinishEventPopup\nexpect not popup EventRewardsPopup");
}

TEST_F(Collections, APackShowsOnlyTheHoldersThatItFills) {
    // A pack of 4 fills holders 0 to 3, so [3] must be visible and [4] hidden. The sizes go down
    // and then up, so holders left over from a larger pack would show.
    const struct {
        std::size_t cards;
        std::string last, next;
    } cases[] = {{4, "[3]", "[4]"}, {3, "[2]", "[3]"}, {1, "[0]", "[1]"}, {8, "[7]", "[8]"}, {5, "[4]", "[5]"}};
    for (const auto& [cards, last, next] : cases) {
        Cards().CardsPackOpened.Raise(std::vector<std::string>(cards, "card_lamb"));
        Play(fmt::format("until visible CardItemUIView{}\nexpect not visible CardItemUIView{}\nsettle", last, next));
    }
}

TEST_F(Collections, ExchangedDuplicatesStaySpent) {
    // One of the four copies is kept and three can be exchanged. An exchange takes two, which
    // leaves two copies and a progress of 1/2.
    for (int copy = 0; copy < 4; ++copy) {
        Cards().AddCard("card_stag");
    }
    screen::Service<ShopModel>().BlueChestReward = {1, {{Reward::Gold, 1, "", {70, 70}}}};
    Cards().NewCardsAvailable.Raise(1);

    Play(R"(tap cardsCollectionsButton
            tap exchangeButton
            until text ExchangeCardUIController[4].totalAmountValue 3
            tap ExchangeCardUIController[4].collectButton
            until popup RewardPopup
            tap close
            until text ExchangeCardUIController[4].progressAmountValue 1/2)");
    // Launches again, so the count of 2 is read from the save and not from memory.
    Start();
    Play("settle");

    EXPECT_EQ(Cards().CurrentCardsCount("card_stag"), 2);
    EXPECT_EQ(Gold(), 70);
}

}  // namespace
}  // namespace tarvelon
