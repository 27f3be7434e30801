/*
 * Checks the home screen's rules by driving the game through scripted steps and service calls. The
 * fixture starts a settled game and, when a test ends, expects that no errors were seen. Tests
 * then hide or show the HUD, move time on, change world data directly or buy a whole chapter, and
 * watch which popup or button follows. Helpers show and measure the HUD items for the two tests
 * about layout.
 */
#include <numeric>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/clock/i_time_provider.h"
#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/events/i_event_data_provider.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "driver/items.h"
#include "engine/ports/i_preferences.h"
#include "scene/i_hud.h"
#include "support/played_world.h"
#include "ui/popups/holiness/holiness_level_up_popup.h"
#include "view/stage.h"
#include "view/templates.h"
#include "view/widgets/button.h"

namespace tarvelon {
namespace {

using screen::Service;

struct MainScreen : PlayedWorld {
    MainScreen() {
        settings.consent_status = ConsentStatus::NotRequired;
        Start();
        Play("settle");
    }

    // Runs after each test body, while the base part with its witness still exists. EXPECT fits
    // here, since a fatal ASSERT cannot be used in a destructor.
    ~MainScreen() override { EXPECT_EQ(witness.Errors(), 0); }

    static IHud& Hud() { return *FindHud(Service<UIService>()); }
};

/// A HUD item's rectangle on the canvas, with whatever hangs from it: a count bubble, a countdown, a tag.
struct Placed {
    // Begins with the item's group; the layout test picks out the side buttons by this prefix.
    std::string name;
    QRectF area;
};

std::string Describe(const QRectF& area) {
    return fmt::format(" ({:.1f},{:.1f} {:.1f}x{:.1f})", area.x(), area.y(), area.width(), area.height());
}

// Takes the item's rectangle and, if asked, widens it by its direct children of nonzero size: an
// item from 0 to 100 with a bubble from 90 to 120 spans 0 to 120. Deeper descendants are not
// counted.
QRectF AreaOf(QQuickItem& item, bool withHanging) {
    QQuickItem& canvas = *Stage::Current().Canvas();
    QRectF area = item.mapRectToItem(&canvas, item.boundingRect());
    for (QQuickItem* part : withHanging ? item.childItems() : QList<QQuickItem*>()) {
        if (part->width() > 0 && part->height() > 0) {
            area |= part->mapRectToItem(&canvas, part->boundingRect());
        }
    }
    return area;
}

/// Shows every side button and booster at once, as the game could, and returns the HUD's items that must not touch.
std::vector<Placed> EveryHudItem(MainScreen& game) {
    // Changes the screen as well as measuring it: the buttons and boosters it shows stay shown,
    // which the tap test below relies on.
    QQuickItem& canvas = *Stage::Current().Canvas();
    std::vector<QQuickItem*> sideButtons;
    for (QQuickItem* column : items::Named(canvas, "sideColumn")) {
        for (QQuickItem* button : column->childItems()) {
            button->setVisible(true);
            sideButtons.push_back(button);
        }
    }
    for (QQuickItem* booster : items::Named(canvas, "boosters").front()->childItems()) {
        booster->setVisible(true);
    }
    // Gives the layout time to place the items just shown before they are measured.
    game.Play("wait 1");
    std::vector<Placed> placed;
    for (QQuickItem* button : sideButtons) {
        placed.push_back({"side " + button->property("icon").toString().toStdString(), AreaOf(*button, true)});
    }
    for (QQuickItem* middle : items::Named(canvas, "middleBlock").front()->childItems()) {
        if (middle->isVisible() && middle->height() > 0) {
            placed.push_back({"middle " + TypeName(*middle), AreaOf(*middle, false)});
        }
    }
    // The prayers and their rate are one counter, as are the gold and its button.
    const auto areaOf = [](const char* name) { return AreaOf(*screen::Find(name), false); };
    placed.push_back({"prayers", areaOf("prayersHintBtn") | areaOf("ResourceSpeedUIController")});
    placed.push_back({"gold", areaOf("beadsHintBtn") | areaOf("addButton")});
    placed.push_back({"holiness", areaOf("holinessButton")});
    placed.push_back({"settings", areaOf("settingsBtn")});
    return placed;
}

TEST_F(MainScreen, OnlyTheLatestTransitionArrivesAndNoButtonWorksBeforeThat) {
    Hud().SetHidden(true);
    Play("away 3600 \n wait 2 \n expect not popup WelcomeBackPopup");
    // The first appearance is turned back after 0.3 seconds. Were its end still to arrive, the
    // popup held back by the hidden HUD would open during the two seconds that follow.
    Hud().AnimateAppearance(true);
    Play("wait 0.3");
    EXPECT_FALSE(Player(*game).TryTap(screen::Find("goalsBtn")));
    Hud().AnimateAppearance(false);
    Play("wait 2 \n expect not popup WelcomeBackPopup");
    EXPECT_TRUE(Hud().IsHiddenOrInTransition());

    // Without the animation the HUD arrives at once, so the waiting popup opens within 0.1
    // seconds.
    Hud().SetHidden(false);
    Play("wait 0.1 \n expect popup WelcomeBackPopup");
    EXPECT_FALSE(Hud().IsHiddenOrInTransition());
}

TEST_F(MainScreen, TheQuestionAboutUnclaimedRewardsAlwaysLeadsToTheFinish) {
    FinishWorldUntil("YesNoPopup");
    // Refusing and closing lead straight to the finish. Agreeing leads elsewhere first, and the
    // finish comes once that is closed.
    const char* const waysOut[] = {"tap noButton", "tap close",
                                   "tap yesButton \n wait 2 \n expect not popup FinishGamePopup \n tap close"};
    for (const char* wayOut : waysOut) {
        SCOPED_TRACE(wayOut);
        Play("until popup YesNoPopup \n wait 1");
        Play(wayOut);
        Play("wait 1 \n expect popup FinishGamePopup \n expect not popup YesNoPopup");
        Service<UIService>().Popups().CloseAll();
        // Letting the HUD appear again brings the question back for the next way out.
        Hud().AnimateAppearance(true);
    }
}

// Until it is taken the world stands still and saves nothing, and after the finish nothing would offer it again.
TEST_F(MainScreen, TheIncomeOfAnAbsenceIsOfferedBeforeTheFinish) {
    // With a reward of the character still to take, a question would come first.
    std::vector<int>& taken = World().CurrentWorldState().GatharedCharacterLevelRewards;
    // One entry for each reward, numbered from 1: three rewards give 1, 2, 3, so none counts as
    // unclaimed.
    taken.resize(World().CurrentWorldModel().ActualCharacterLevelsRewardsModel()->CharacterLevelRewards.size());
    std::iota(taken.begin(), taken.end(), 1);
    FinishWorldUntil("FinishGamePopup");
    Service<UIService>().Popups().CloseAll();
    // The HUD is hidden while the absence passes, so that the income and the finish both wait for
    // the same return and their order can be seen.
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
    // Like every button of the screen but the counters, it makes way for a popup, however small.
    Play("tap leaderboardButton \n tap LeaderboardRecordUIView[0].shieldButton \n wait 0.5");
    Play("expect popup ShieldViewPopup \n expect not visible eventItemsRoot");
    Play("settle \n expect visible eventItemsRoot");
    // The shown score lags behind the true one: still 0 after 0.7 seconds, 7 after a full second.
    Service<IEventDataProvider>().AddEventScore(7);
    Play("wait 0.7 \n expect text currentScore 0 \n wait 0.3 \n expect text currentScore 7");
    Play("tap chaptersBtn \n expect popup ReturnHomePopup \n tap close \n settle");

    // Once the event is over, and until its finish takes the player home, its block opens no empty leaderboard.
    Play("away 172800 \n until popup WelcomeBackPopup \n tap getButton");
    ASSERT_TRUE(game->WaitUntil([] { return !Service<IEventDataProvider>().IsEventAvailable(); }, 5));
    // A popup would hide the block too, so none may be open if its absence is to prove that the
    // event's end hides it.
    ASSERT_EQ(Service<UIService>().Popups().OpenedCount(), 0);
    Play("expect not visible eventItemsRoot \n until popup FinishEventPopup");
}

TEST_F(MainScreen, ADonationPaysWhenCaughtAndNotWhenMissed) {
    auto& bonuses = Service<IWorldBonusesService>();
    int gathered = 0;
    // The handler takes whatever arguments the event has and just counts. The first donation is
    // left to vanish and the second is tapped, so the count goes from 0 to 1.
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

// The cut-scene keeps the screen to itself, so the level that its hero reaches meanwhile is announced after it.
TEST_F(MainScreen, AHolinessLevelReachedDuringACutSceneIsAnnouncedOnceItIsOver) {
    auto& cutscenes = Service<TarvelonCutscenesService>();
    cutscenes.StartCutscene("w0_intro");
    Play("until popup CharacterBubblePopup");
    BuyWholeChapter();
    Player player(*game);
    // A hundred turns of half a second bound the wait at fifty seconds. The popup is looked for
    // before each tap, and a tap that does not land is simply tried again on the next turn.
    for (int turn = 0; turn < 100 && cutscenes.IsCutSceneRunningOrLoading(); ++turn) {
        EXPECT_FALSE(Service<UIService>().Popups().IsOpened<HolinessLevelUpPopup>()) << "at turn " << turn;
        player.TryTap(screen::Find("nextButton"));
        game->Wait(0.5);
    }
    Play("until popup HolinessLevelUpPopup \n settle");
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
    // Certainty in place of chance, so that the thought can be relied on to appear.
    screen::Find("CharacterThoughtsUIController")->setProperty("thumpsUpProbablityOnUpgradeThresholdReached", 1);
    const TarvelonUpgradeInfo& upgrade = World().CurrentWorldModel().UpgradesInChapter(0)[0][0];
    Play("tap upgradesBtn");
    World().SetUpgradeLevel(upgrade.Id, upgrade.GetProgressThresholds(1).end, true);
    // The upgrades are still open when the level is reached, and the thought must wait: hidden 1.2
    // seconds after the closing tap, visible 0.6 seconds later.
    Play("wait 1 \n tap close \n wait 1.2 \n expect not visible likeThought \n wait 0.6 \n expect visible likeThought");
}

// The props stand from 760 down on a screen of 1920, and keep to the middle of a taller one.
TEST_F(MainScreen, NoHudItemTouchesAnotherOrReachesThePropsOnAnyScreenInAnyLanguage) {
    constexpr double Margin = 6;
    for (const char* size : {"540x1260", "540x960", "768x1024"}) {
        for (const char* language : {"en", "de", "ru"}) {
            SCOPED_TRACE(fmt::format("{} {}", size, language));
            Play(fmt::format("size {} \n language {} \n wait 1 \n expect fits", size, language));
            const std::vector<Placed> placed = EveryHudItem(*this);
            // Half of the extra height lies above the props: on a canvas 2520 high they begin at
            // 760 + 600 / 2 = 1060.
            const double props = 760 + (Stage::Current().Canvas()->height() - 1920) / 2;
            for (std::size_t i = 0; i < placed.size(); ++i) {
                if (placed[i].name.starts_with("side")) {
                    EXPECT_LE(placed[i].area.bottom(), props) << placed[i].name;
                }
                for (std::size_t j = i + 1; j < placed.size(); ++j) {
                    // Widening one of the two is enough: a gap narrower than 6 becomes an overlap.
                    // Starting j after i compares each pair once.
                    const QRectF near = placed[i].area.adjusted(-Margin, -Margin, Margin, Margin);
                    EXPECT_FALSE(near.intersects(placed[j].area))
                        << placed[i].name << " touches " << placed[j].name << Describe(placed[i].area)
                        << Describe(placed[j].area);
                }
            }
            Play("expect fits");
        }
    }
}

// When the bell's gift is taken the coin glides into its place, and the player's next tap there must not take it.
TEST_F(MainScreen, AButtonThatMovedUnderTheFingerTakesNoTapForAMoment) {
    EveryHudItem(*this);
    QQuickItem* const bell = screen::Find("prayForAdsBtn");
    auto* const coin = qobject_cast<Button*>(screen::Find("goldForAdsBtn"));
    int clicks = 0;
    QObject::connect(coin, &Button::clicked, [&clicks] { ++clicks; });
    // Read before the bell is hidden, as the coin is to take this very place.
    const QPointF where = items::CentreOf(*bell);
    bell->setVisible(false);
    Play("wait 0.3");
    // Proves that the coin is already under the point, so a missing click means a refused tap and
    // not a miss.
    ASSERT_TRUE(coin->contains(coin->mapFromScene(where)));
    Player(*game).TapAt(where);
    EXPECT_EQ(clicks, 0);
    Play("wait 0.5");
    Player(*game).TapAt(where);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MainScreen, ALongMoveShowsItsHoursAndAShortOneDoesNot) {
    BuyWholeChapter();
    Play("settle \n tap chaptersBtn \n tap unlockEpisodeButton \n settle \n tap chaptersBtn");
    // The wait of 0.1 seconds comes off first: 3720.4 seconds show as 1 hour, 2 minutes and no
    // seconds, 119.4 as 1 minute 59. The half second keeps the text from changing right at the
    // check.
    for (const auto& [seconds, text] : {std::pair{3720.5, "01:02:00"}, {119.5, "01:59"}}) {
        World().CurrentWorldState().MovingChapterEndTimeSec = Service<ITimeProvider>().TotalSeconds() + seconds;
        Play(fmt::format("wait 0.1 \n expect text movingTimeLeft {}", text));
    }
}

}  // namespace
}  // namespace tarvelon
