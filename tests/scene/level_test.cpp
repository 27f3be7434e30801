/*
 * Checks how levels look, change and replace each other in a running scene. Tests alter upgrades,
 * worlds or chapters through the game state, let the transition run out, and then look at the
 * parts on stage, the camera and the mixer. Two of them walk through tables or through all the
 * models, so each step starts from where the last one ended and their order matters. Waiting for a
 * transition to finish before the next move is part of that.
 */
#include "core/events/game_event_data_provider.h"
#include "scene_fixture.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Level = SceneFixture;

/// Whether `front` is drawn after `back`: their branches below the nearest common ancestor go by z, then by order.
bool DrawnInFront(const QQuickItem* front, const QQuickItem* back) {
    // The chain from back up to the root, with back itself first.
    std::vector<const QQuickItem*> behind;
    for (const QQuickItem* item = back; item; item = item->parentItem()) {
        behind.push_back(item);
    }
    const auto isBehind = [&](const QQuickItem* item) { return std::ranges::find(behind, item) != behind.end(); };
    const QQuickItem* branch = front;
    // Climbs from front until the parent is in that chain; this parent is the nearest common
    // ancestor. Both items must share a root.
    while (branch->parentItem() && !isBehind(branch->parentItem())) {
        branch = branch->parentItem();
    }
    const QQuickItem* common = branch->parentItem();
    // The entry just before the common ancestor is the child that holds back. For back in B and
    // front in F, both children of the root, B and F are compared. Back must not contain front, or
    // there would be no such entry.
    const QQuickItem* other = *std::prev(std::ranges::find(behind, common));
    if (branch->z() != other->z()) {
        return branch->z() > other->z();
    }
    // At equal z, Qt Quick draws later children over earlier ones.
    const QList<QQuickItem*> order = common->childItems();
    return order.indexOf(branch) > order.indexOf(other);
}

TEST_F(Level, ActorsOfOneNameShowOneLookTogether) {
    auto* hero = Show<Actor>(R"(Actor {
        Actor { name: "coat"; Look { id: plain; name: "plain" } Look { id: fine; name: "fine" } }
        Item { Actor { name: "coat"; Look { name: "plain" } Look { id: fineSleeve; name: "fine" } } }
    })",
                             "import Tarvelon.Scene");
    actor_controller character(*hero);
    const auto shown = [&] {
        return std::vector{ById(hero, "plain")->isVisible(), ById(hero, "fine")->isVisible(),
                           ById(hero, "fineSleeve")->isVisible()};
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    EXPECT_TRUE(character.SetActorGroupActive("coat", "fine"));
    // False has two outcomes: an unknown group changes nothing, while an unknown look of a known
    // group hides all its looks.
    EXPECT_FALSE(character.SetActorGroupActive("hat", "fine"));
    EXPECT_THAT(shown(), ElementsAre(false, true, true));
    EXPECT_FALSE(character.SetActorGroupActive("coat", "regal"));
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
}

TEST_F(Level, ANewLookWaitsForThePopupsToCloseAndIsThereAtOnceAfterALoad) {
    Start();
    Popups().Show<CharacterBubblePopup>();
    // The level is reached at once, but the well keeps its old look for as long as the popup is
    // open.
    World().SetUpgradeLevel("w0_meadow_well", 50, true);
    RunFor(2);
    EXPECT_EQ(LookOf("well"), "stage_0");

    Popups().CloseAll();
    RunFor(0.7);
    EXPECT_EQ(LookOf("well"), "stage_2");
    EXPECT_TRUE(IsPlaying("upgrade_focus"));

    LoadScene();
    EXPECT_EQ(LookOf("well"), "stage_2");
    // Loading shows the final look without replaying the effect that marks a fresh upgrade.
    EXPECT_FALSE(IsPlaying("upgrade_focus"));
}

TEST_F(Level, EachPlaceIsReachedByItsOwnWay) {
    const struct {
        int world, chapter;
        const char *cover, *title;
    } journeys[] = {{0, 1, "heaven", "episode_2_name"},
                    {0, 7, "hell", "episode_8_name"},
                    {2, 0, "hell", "episode_extra_2_name"},
                    {20, 0, "heaven", "episode_20_1_name"},
                    {20, 8, "water", "episode_20_9_name"},
                    {100, 0, "doors", nullptr},
                    {1, 0, "doors", nullptr}};
    Start();
    // World 100 is an event and must be started before the table can switch to it.
    ASSERT_TRUE(Get<GameEventDataProvider>().StartEvent(100));
    auto& gameState = Get<IGameStateDataProvider>();
    for (const auto& [world, chapter, cover, title] : journeys) {
        SCOPED_TRACE(fmt::format("world {}, chapter {}", world, chapter));
        // Switching fails when the world is already current, and then the chapter jump is made. So
        // {0, 1} jumps, {20, 0} switches and {20, 8} jumps again.
        ASSERT_TRUE(gameState.SwitchToWorld(world) || World().JumpToChapter(chapter));
        RunFor(1);
        EXPECT_TRUE(Part(cover)->isVisible());
        if (title) {
            EXPECT_EQ(Part(cover)->property("chapterName").value<Label*>()->Text(), title);
        }
        // The second already run counts too: about 4.5 seconds with a chapter title, 2.75 without.
        EXPECT_NEAR(1 + SecondsOfTransition(), title ? 4.5 : 2.75, 0.15);
        EXPECT_FALSE(Part(cover)->isVisible() || gameState.IsProcessingPaused());
        EXPECT_EQ(Get<Camera>().CenterY(), 960);
        EXPECT_EQ(Loader().HeroCutSceneActor() != nullptr, World().IsMainWorld());
        RunFor(0.5);
        const std::string& music = World().CurrentWorldModel().MusicsByChapter[chapter];
        // The music may start a little late, so the last sound played is polled for up to 3
        // seconds.
        EXPECT_TRUE(RunUntil([&] { return outside.mixer.played.back() == music; }, 3));
    }
}

TEST_F(Level, WhoeverPraysStandsInFrontOfTheLightInEveryLevel) {
    Start();
    auto& gameState = Get<IGameStateDataProvider>();
    // Played once and kept, the same light is compared in every level that follows.
    const QQuickItem* light = Get<SceneEffectsManager>().PlayEffect("ray_hold", true);
    for (const auto* models : {&game.Worlds.WorldModels, &game.Worlds.EventModels}) {
        for (const TarvelonWorldModel& world : *models) {
            if (world.IsEvent()) {
                ASSERT_TRUE(Get<GameEventDataProvider>().StartEvent(world.WorldId));
            }
            for (int chapter = 0; chapter < world.ChaptersCount(); ++chapter) {
                SCOPED_TRACE(fmt::format("world {}, chapter {}", world.WorldId, chapter));
                // Moves only when needed, since asking for the current world would fail the
                // assertion.
                if (World().CurrentWorldId() != world.WorldId) {
                    ASSERT_TRUE(gameState.SwitchToWorld(world.WorldId));
                    SecondsOfTransition();
                }
                if (World().CurrentChapterId() != chapter) {
                    ASSERT_TRUE(World().JumpToChapter(chapter));
                    SecondsOfTransition();
                }
                int praying = 0;
                for (const BaseScenePrayer* prayer : FindAll<BaseScenePrayer>(stage.Scene())) {
                    if (prayer->parentItem()->isVisible()) {
                        ++praying;
                        EXPECT_TRUE(DrawnInFront(prayer->parentItem(), light)) << TypeName(*prayer->parentItem());
                    }
                }
                // Without this, a level with no visible prayer would pass unchecked.
                EXPECT_GT(praying, 0);
            }
        }
    }
}

TEST_F(Level, ALevelThatCannotBeMadeLeavesTheOldOneAndTheGameGoesOn) {
    // Must be set before Start(); the path leads nowhere, so making chapter 1 fails.
    game.Worlds.WorldModels.front().LevelViewsByChapter[1] = "worlds/nowhere.qml";
    Start();
    const LevelView* before = Loader().CurrentSceneCutSceneActor();
    World().JumpToChapter(1);
    SecondsOfTransition();
    EXPECT_EQ(Loader().CurrentSceneCutSceneActor(), before);
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Cannot load level 1 / world 0")));
}

TEST_F(Level, TheCameraKeepsTheLevelsWidthOnTallScreens) {
    Start();
    // On windows taller than 960 to 540 the size grows with the height: 960 * 1080 / 960 = 1080 at
    // the same width. A wider window keeps 960 and shows more at the sides.
    for (const auto& [window, size] : {std::pair{QSize(540, 960), 960}, {{540, 1080}, 1080}, {{720, 960}, 960}}) {
        host.Resize(window);
        Step();
        EXPECT_NEAR(Get<Camera>().OrthographicSize(), size, 0.1);
    }
}

}  // namespace
}  // namespace tarvelon
