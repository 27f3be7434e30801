#include <numeric>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/clock/i_time_provider.h"
#include "core/events/i_event_data_provider.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "engine/ports/i_preferences.h"
#include "scene/i_hud.h"
#include "support/played_world.h"

namespace tarvelon {
namespace {

using screen::Service;

struct MainScreen : PlayedWorld {
    MainScreen() {
        settings.consent_status = ConsentStatus::NotRequired;
        Start();
        Play("settle");
    }

    ~MainScreen() override { EXPECT_EQ(witness.Errors(), 0); }

    static IHud& Hud() { return *FindHud(Service<UIService>()); }
};

TEST_F(MainScreen, OnlyTheLatestTransitionArrivesAndNoButtonWorksBeforeThat) {
    Hud().SetHidden(true);
    Play("away 3600 \n wait 2 \n expect not popup WelcomeBackPopup");
    Hud().AnimateAppearance(true);
    Play("wait 0.3");
    EXPECT_FALSE(Player(*game).TryTap(screen::Find("goalsBtn")));
    Hud().AnimateAppearance(false);
    Play("wait 2 \n expect not popup WelcomeBackPopup");
    EXPECT_TRUE(Hud().IsHiddenOrInTransition());

    Hud().SetHidden(false);
    Play("wait 0.1 \n expect popup WelcomeBackPopup");
    EXPECT_FALSE(Hud().IsHiddenOrInTransition());
}

TEST_F(MainScreen, TheQuestionAboutUnclaimedRewardsAlwaysLeadsToTheFinish) {
    FinishWorldUntil("YesNoPopup");
    const char* const waysOut[] = {"tap noButton", "tap close",
                                   "tap yesButton \n wait 2 \n expect not popup FinishGamePopup \n tap close"};
    for (const char* wayOut : waysOut) {
        SCOPED_TRACE(wayOut);
        Play("until popup YesNoPopup \n wait 1");
        Play(wayOut);
        Play("wait 1 \n expect popup FinishGamePopup \n expect not popup YesNoPopup");
        Service<UIService>().Popups().CloseAll();
        Hud().AnimateAppearance(true);
    }
}

// Until it is taken the world stands still and saves nothing, and after the finish nothing would offer it again.
TEST_F(MainScreen, TheIncomeOfAnAbsenceIsOfferedBeforeTheFinish) {
    // With a reward of the character still to take, a question would come first.
    std::vector<int>& taken = World().CurrentWorldState().GatharedCharacterLevelRewards;
    taken.resize(World().CurrentWorldModel().ActualCharacterLevelsRewardsModel()->CharacterLevelRewards.size());
    std::iota(taken.begin(), taken.end(), 1);
    FinishWorldUntil("FinishGamePopup");
    Service<UIService>().Popups().CloseAll();
    Hud().SetHidden(true);
    Play("away 3600 \n wait 2");
    Hud().SetHidden(false);
    Play("wait 0.1 \n expect popup WelcomeBackPopup \n expect not popup FinishGamePopup");
    Play("tap getButton \n until popup FinishGamePopup \n settle \n expect finished");
}

TEST_F(MainScreen, AnEventBringsTheShieldsAndItsOwnBlock) {
    Play("expect not visible shieldsButton \n expect not visible extraEpisodesBtn");
    World().JumpToChapter(2);
    Play("settle");
    Start();
    Play("until popup StartNewEventPopup");
    Play("settle \n expect visible shieldsButton \n expect visible extraEpisodesBtn");
    Play("tap eventButton \n until popup StartNewEventPopup \n settle");

    Service<IGameStateDataProvider>().SwitchToWorld(100);
    Play("until popup InfoPopup \n settle \n expect visible eventItemsRoot \n expect not visible eventButton");
    Service<IEventDataProvider>().AddEventScore(7);
    Play("wait 0.7 \n expect text currentScore 0 \n wait 0.3 \n expect text currentScore 7");
    Play("tap chaptersBtn \n expect popup ReturnHomePopup");
}

TEST_F(MainScreen, ADonationPaysWhenCaughtAndNotWhenMissed) {
    auto& bonuses = Service<IWorldBonusesService>();
    int gathered = 0;
    const auto counting = bonuses.QuickTimeDonateGathered.Subscribe([&](auto&&...) { ++gathered; });
    Play("until visible donation \n until not visible donation");
    EXPECT_EQ(gathered, 0);
    Play("until visible donation \n tap donation \n expect not visible donation");
    EXPECT_EQ(gathered, 1);
}

TEST_F(MainScreen, TheHandLeadsToTheFirstHolinessRewardAndToTheNextChapter) {
    BuyWholeChapter();
    Play("settle \n obey 0 \n expect popup HolinessPopup \n settle");
    Play("obey 0 \n expect popup ChaptersAllPopup \n settle \n expect not visible fingertip");
}

TEST_F(MainScreen, TheFirstPackBringsTheCardsButtonAndItsHintOnce) {
    Play("wait 4 \n obey 5.5 \n expect not visible cardsCollectionsButton");
    Service<ICardsService>().OpenCardsPack(0);
    Play("expect popup OpenCardsChestPopup \n settle \n obey 0 \n expect popup CardsPopup \n settle");
    EXPECT_EQ(engine::Port<IPreferences>().GetInt("OpenCardsCollectionsTutorialFinished"), 1);
    Service<ICardsService>().OpenCardsPack(0);
    Play("settle \n expect not visible fingertip");
}

TEST_F(MainScreen, TheHeroApplaudsANewStageOnceTheUpgradesAreClosed) {
    screen::Find("CharacterThoughtsUIController")->setProperty("thumpsUpProbablityOnUpgradeThresholdReached", 1);
    const TarvelonUpgradeInfo& upgrade = World().CurrentWorldModel().UpgradesInChapter(0)[0][0];
    Play("tap upgradesBtn");
    World().SetUpgradeLevel(upgrade.Id, upgrade.GetProgressThresholds(1).end, true);
    Play("wait 1 \n tap close \n wait 1.2 \n expect not visible likeThought \n wait 0.6 \n expect visible likeThought");
}

TEST_F(MainScreen, ALongMoveShowsItsHoursAndAShortOneDoesNot) {
    BuyWholeChapter();
    Play("settle \n tap chaptersBtn \n tap unlockEpisodeButton \n settle \n tap chaptersBtn");
    for (const auto& [seconds, text] : {std::pair{3720.5, "01:02:00"}, {119.5, "01:59"}}) {
        World().CurrentWorldState().MovingChapterEndTimeSec = Service<ITimeProvider>().TotalSeconds() + seconds;
        Play(fmt::format("wait 0.1 \n expect text movingTimeLeft {}", text));
    }
}

}  // namespace
}  // namespace tarvelon
