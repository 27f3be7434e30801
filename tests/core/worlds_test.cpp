/*
 * Plays through the campaign: chapters are finished and changed, worlds opened, switched, rewarded
 * and restarted, and cutscenes shown in between. SetLevels replaces the buying, since a chapter is
 * done once its upgrades reach the limits it sets. A world with closing cutscenes also needs those
 * to be reported as finished, which the tests do in place of a scene. What must survive is checked
 * by saving and starting again, or by reading the record through TarvelonStatesLoader.
 */
#include "core/core_fixture.h"
#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/tarvelon_world_reseter.h"

namespace tarvelon {
namespace {

using enum WorldLockState;
using testing::ElementsAre;

struct Roads : CoreFixture {
    // These are the limits of chapter 0, 9 levels in all. A lower level in one of them leaves the
    // chapter open.
    void FinishFirstChapter() { SetLevels({{"well", 4}, {"lamp", 3}, {"robe", 2}}); }

    /// Plays the part of the scene: notes what starts, and ends it on request.
    void WatchCutscenes() {
        watching = Cutscenes().StartCutsceneRequest.Subscribe([this](const std::string& id) { shown.push_back(id); });
    }
    // Ends the cutscene requested last, so at least one must have been shown. Ending one may
    // request the next at once, and a second call then ends that one.
    void EndCutscene() { Cutscenes().NotifyCutsceneFinished(shown.back()); }

    std::vector<std::string> shown;
    Subscription watching;
};

TEST_F(Roads, AChapterIsDoneWhenEveryUpgradeIsAsHighAsItAllows) {
    // Progress is the sum of the levels over the 9 that the chapter allows. A well at 3 gives 8 /
    // 9, and one missing level is enough to refuse the move.
    const struct {
        int well, lamp, robe;
        float progress;
        bool isDone;
    } cases[] = {{0, 0, 0, 0, false}, {4, 1, 2, 7 / 9.0f, false}, {3, 3, 2, 8 / 9.0f, false}, {4, 3, 2, 1, true}};
    Start();
    for (const auto& [well, lamp, robe, progress, isDone] : cases) {
        SetLevels({{"well", well}, {"lamp", lamp}, {"robe", robe}});
        EXPECT_FLOAT_EQ(World().CalcCurrentChapterProgress(), progress);
        EXPECT_EQ(World().CanUnlockNextChapter(), isDone);
        EXPECT_EQ(World().MoveToNextChapter(), isDone);
    }
    EXPECT_EQ(State().MovingChapterEndTimeSec, Now() + 180);
    // Only a move under way can be sped up, so the second call has nothing left to end.
    EXPECT_TRUE(World().SpeedUpChapterMove());
    EXPECT_FALSE(World().SpeedUpChapterMove());
}

TEST_F(Roads, TheNextChapterIsSavedBeforeItIsAnnouncedAndEarnsOnlyFromItsOwnSet) {
    Start();
    FinishFirstChapter();
    World().MoveToNextChapter();
    std::vector<int> heard;
    Subscriptions listening;
    listening += World().WorldChapterComplete.Subscribe([&](int chapter) { heard.push_back(chapter); });
    // Reads the stored record, not the live state, from within the handler. It would still find
    // chapter 0 if the announcement came before the save.
    listening += World().WorldChapterChanged.Subscribe(
        [&](int) { heard.push_back(Get<TarvelonStatesLoader>().LoadWorldState(0)->CurrentChapter); });
    EXPECT_TRUE(World().UnlockNextChapter());
    Step();
    EXPECT_THAT(heard, ElementsAre(0, 1));
    EXPECT_EQ(State().MovingChapterEndTimeSec, -1);
    // The well is at 4 but does not belong to chapter 1, so it adds nothing to the 13.
    EXPECT_EQ(World().IncomePerSecond(), 1 + 8 + 4);
    // The lamp at 3 and the robe at 2 were brought along from chapter 0 and do not count towards
    // the new one.
    EXPECT_EQ(World().CalcCurrentChapterProgress(), 0);

    // This completes chapter 1, the last one, so there is nothing further to unlock although
    // everything is done.
    SetLevels({{"bell", 3}, {"lamp", 6}, {"robe", 4}});
    EXPECT_FALSE(World().UnlockNextChapter());
}

TEST_F(Roads, WorldsOpenAsTheCampaignGoesOn) {
    Start();
    // World 1 opens after the first chapter and world 20 after the whole campaign. World 7 does
    // not exist, which gives Undefined and not an error.
    const auto locks = [&] {
        return std::vector{Worlds().GetWorldLockState(1), Worlds().GetWorldLockState(20),
                           Worlds().GetWorldLockState(7)};
    };
    EXPECT_THAT(locks(), ElementsAre(RequirementsNotFulfilled, RequirementsNotFulfilled, Undefined));
    EXPECT_FALSE(Game().HasNewExtraWorlds());

    FinishFirstChapter();
    World().UnlockNextChapter();
    EXPECT_THAT(locks(), ElementsAre(AvailableToUnlock, RequirementsNotFulfilled, Undefined));
    // Chapter 0 has 9 levels and chapter 1 adds 8: 3 of the bell, 3 more of the lamp and 2 more of
    // the robe.
    EXPECT_FLOAT_EQ(Worlds().GetWorldCompletePercent(0), 9.0f / 17);
    EXPECT_EQ(Game().NewAvailableExtraWorldId(), 1);
    // Looking at the world is enough to make it no longer new, even while it is still locked.
    Game().SetFocusedExtraWorldId(1);
    EXPECT_FALSE(Game().HasNewExtraWorlds());

    SetLevels({{"bell", 3}, {"lamp", 6}, {"robe", 4}});
    Worlds().UnlockWorld(1);
    // Only world 1 was unlocked by a call. World 20 opens with the end of the campaign.
    EXPECT_THAT(locks(), ElementsAre(UnlockedNew, UnlockedNew, Undefined));
    EXPECT_EQ(Worlds().GetWorldCompletePercent(0), 1);
    EXPECT_EQ(Worlds().GetWorldCompletePercent(1), 0);
}

TEST_F(Roads, ASwitchSavesTheOldWorldAndBindsTheNewOneForEveryListener) {
    Start();
    Step(1);
    std::vector<int> bound;
    Subscriptions listening;
    listening += Game().ActiveWorldChangeRequested.Subscribe([&](int) { bound.push_back(World().CurrentWorldId()); });
    listening += Game().ActiveWorldChanged.Subscribe([&](int) { bound.push_back(World().CurrentWorldId()); });
    // The current world and an unknown one are both refused, and neither raises an event, as the
    // list below shows.
    EXPECT_FALSE(Game().SwitchToWorld(0));
    EXPECT_FALSE(Game().SwitchToWorld(7));
    EXPECT_TRUE(Visit(20));
    EXPECT_TRUE(Visit(1));
    // The request is heard while the old world is still bound, the change once the new one is: 0
    // then 20, and 20 then 1.
    EXPECT_THAT(bound, ElementsAre(0, 20, 20, 1));
    // World 1 is an extra world, so visiting it leaves the main world as it was.
    EXPECT_EQ(Game().MainWorldId(), 20);
    EXPECT_EQ(Get<TarvelonStatesLoader>().LoadWorldState(0)->CurrentValue, 3);
}

TEST_F(Roads, AnEventWorldIsEnteredOnlyWhileItsEventRuns) {
    Start();
    Visit(100);
    EXPECT_EQ(Game().CurrentWorldId(), 0);

    auto& loader = Get<TarvelonStatesLoader>();
    // A stored event state is what opens the event world. The same visit did nothing before it was
    // there.
    loader.SaveActiveEventState(*loader.CreateActiveEventState(100));
    Visit(100);
    EXPECT_EQ(World().CurrentWorldId(), 100);
    World().SaveProgress(true);

    // The game is stopped before the time passes, so the event runs out while nobody plays. The
    // next start has to leave the saved event world by itself.
    Stop();
    Step(3601);
    Start();
    EXPECT_EQ(World().CurrentWorldId(), 0);
    EXPECT_EQ(preferences.GetInt("TarvelonLastWorldId", -1), 0);
}

TEST_F(Roads, AnEpisodePaysItsGoldOnTheFirstRunOnly) {
    Start();
    Visit(1);
    const int gold = Shop().Wallet().CurrentGold();
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(World().IsCurrentWorldFinished());
        SetLevels({{"hive", 1}});
        // The level alone does not finish this world; its cutscene has to end as well.
        Cutscenes().NotifyCutsceneFinished("honey");
        EXPECT_TRUE(World().IsCurrentWorldFinishedRewardAvailable());
        EXPECT_TRUE(World().FinishCurrentWorldAndGatherReward());
        EXPECT_FALSE(World().FinishCurrentWorldAndGatherReward());
        EXPECT_EQ(Worlds().GetWorldLockState(1), UnlockedFinishedAndRewarded);
        // The second run is finished and gathered just like the first, yet the sum stays at 30
        // above the start.
        EXPECT_EQ(Shop().Wallet().CurrentGold(), gold + 30);
        Get<TarvelonWorldReseter>().ResetWorldState(1);
        Get<TarvelonWorldReseter>().ReloadGame();
    }
}

TEST_F(Roads, ARestartKeepsOnlyTheCollectablesAndPlaysOn) {
    Start();
    FinishFirstChapter();
    World().UnlockNextChapter();
    State().GatherCollectable("acorn");
    const int savesBefore = preferences.saves;
    Get<TarvelonWorldReseter>().ResetWorldState(0);
    // One save covers both the removal of the old record and the writing of the new one. With two,
    // a game closed in between would find no record.
    EXPECT_EQ(preferences.saves, savesBefore + 1) << "no moment without a saved record";
    Get<TarvelonWorldReseter>().ReloadGame();
    Step(1);
    EXPECT_EQ(State().RunIndex, 1);
    EXPECT_EQ(State().Collectables.size(), 1);
    EXPECT_EQ(World().CurrentChapterId(), 0);
    EXPECT_EQ(World().CurrentCharacterLevel(), 0);
    // One second of income from a balance of 0, which shows that the old balance is gone and the
    // game runs on.
    EXPECT_EQ(World().CurrentIncome(), 3);
}

TEST_F(Roads, CutscenesPlayOnceEachAtTheirMoments) {
    Start();
    WatchCutscenes();
    EXPECT_TRUE(Cutscenes().PreloadChapterStartedCutsceneIfExists());
    Cutscenes().NotifyCurrentCutsceneLoaded();
    EXPECT_TRUE(Cutscenes().RunChapterStartedCutsceneIfExists());
    // The levels rise while the intro still plays, so the cutscene they earn has to wait for the
    // intro and its sequel. It also waits for a pause after them: nothing new has come at 0.7
    // seconds, and the next 0.1 brings it.
    FinishFirstChapter();
    EndCutscene();
    EndCutscene();
    RunFor(0.7);
    EXPECT_THAT(shown, ElementsAre("intro", "intro_sequel"));
    RunFor(0.1);
    EndCutscene();
    EXPECT_FALSE(Cutscenes().RunChapterStartedCutsceneIfExists());

    World().UnlockNextChapter();
    EndCutscene();
    SetLevels({{"lamp", 6}, {"robe", 4}, {"bell", 3}});
    // The levels are complete, but the world does not count as finished until the cutscene is
    // ended.
    EXPECT_FALSE(World().IsCurrentWorldFinished());
    EndCutscene();
    EXPECT_TRUE(World().IsCurrentWorldFinished());
    EXPECT_THAT(shown, ElementsAre("intro", "intro_sequel", "well_dug", "farewell", "bell_rung", "finale"));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Roads, AFinaleCutOffByClosingTheGameIsStillOwed) {
    Start();
    World().JumpToChapter(1);
    Cutscenes().NotifyCutsceneFinished("farewell");
    SetLevels({{"lamp", 6}, {"robe", 4}, {"bell", 3}});
    World().SaveProgress(true);

    // A second start without a report that the finale ended. Watching begins only now, so the list
    // holds just what the new run asks for.
    Start();
    WatchCutscenes();
    EXPECT_TRUE(Cutscenes().RunOverdueCutsceneIfExists());
    EXPECT_THAT(shown, ElementsAre("finale"));
}

TEST_F(Roads, ALookupOfWhatTheContentLacksIsLoggedAndFallsBack) {
    Start();
    const struct {
        std::function<bool()> fallsBack;
        std::string error;
    } cases[] = {
        {[&] { return !game.Worlds.GetEventModel(404); }, "There is no event in world 404"},
        {[&] { return !game.Worlds.WorldModels[0].FirstLevelView(); }, "World 0 has no levels"},
        {[&] {
             Game().SetEquippedShieldId("shield", -1);
             return !Game().GetEquippedShieldId(-1);
         },
         "Cannot equip a shield in socket -1"},
    };
    // Has to follow the building of the table and come before the loop. The second case reads the
    // content only when it is called, and needs it empty by then.
    game.Worlds.WorldModels[0].LevelViewsByChapter.clear();
    for (const auto& [fallsBack, error] : cases) {
        // Each case must log exactly one error, so those of the case before are dropped.
        errors.clear();
        bool fellBack = false;
        EXPECT_NO_THROW(fellBack = fallsBack()) << error;
        EXPECT_TRUE(fellBack) << error;
        EXPECT_THAT(errors, ElementsAre(error));
    }
}

}  // namespace
}  // namespace tarvelon
