/*
 * Plays scripted cut scenes in a full scene and checks what the player sees, hears and is left
 * with. Tests add their models as JSON before Start(), because those that require ChapterStarted
 * begin by themselves; others are started by id. From there a test alternates between waiting for
 * a line in the bubble and moving on, until nothing runs or loads. The last test does the same
 * with the game's real content.
 */
#include "engine/json.h"
#include "scene_fixture.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct CutScenes : SceneFixture {
    /// GUEST stands for a loadable actor of the first campaign.
    void Add(QString json) {
        // The replacement is case sensitive, so "GUEST" becomes a path while the bubble's "guest"
        // stays as it is.
        json.replace("GUEST", "worlds/0/actors/gran/actor.qml");
        game.CutScenes.CutScenes.push_back(FromJson<CutSceneModel>(json.toStdString(), JsonRules::Strict));
    }

    // Gives "name: text" from the open bubble, or an empty string without one, so a stage without
    // words compares equal to "".
    std::string Spoken() {
        const auto* bubble = Popups().Get<CharacterBubblePopup>();
        if (!bubble) {
            return {};
        }
        const auto text = [bubble](const char* field) { return bubble->property(field).value<Label*>()->Text(); };
        return text("characterName") + ": " + text("bubbleText");
    }

    bool Hears(std::string_view line) {
        return RunUntil([&] { return Spoken() == line; }, 10);
    }

    // Needs an open popup, as the button is looked up on the topmost one.
    void ReadOn() {
        RunFor(0.3);
        Tap(Popups().GetTopOpened()->property("nextButton").value<Button*>());
    }

    bool Ends() {
        return RunUntil([this] { return !Cutscenes().IsCutSceneRunningOrLoading(); }, 10);
    }

    /// All but the inner actor.
    std::size_t Guests() { return FindAll<CutSceneActor>(Part("actors")).size() - 1; }
};

TEST_F(CutScenes, TheIntroRunsStageByStageAndLeavesThePlayerWithNothing) {
    Add(R"({"CutSceneId": "w0_intro", "Requirements": {"Mode": "ChapterStarted"}, "HeroNameKeyOverride": "pip",
            "ActorIds": ["hero", "GUEST"], "DisableSceneActorIds": ["well"], "Stages": [
        {"BubbleCharacterId": "hero", "BubbleTextKey": "one", "ActorActions": [{"ActorId": "hero", "ActorAnimation": "nod"}]},
        {"ActorActions": [{"ActorId": "GUEST", "ActorAnimation": "enter"}]},
        {"BubbleCharacterId": "guest", "BubbleTextKey": "two"}]})");
    Start();
    RunFor(8);
    EXPECT_EQ(Spoken(), "pip: one");
    EXPECT_EQ(LookOf("well"), "");
    // The view is a tenth narrower while the cut scene runs, 864 instead of 960, and must be back
    // at 960 after it.
    EXPECT_NEAR(Get<Camera>().OrthographicSize(), 960 * 0.9, 0.1);

    ReadOn();
    RunFor(0.3);
    // The second stage has no bubble, so nothing is spoken between the two lines.
    EXPECT_EQ(Spoken(), "");
    ASSERT_TRUE(Hears("guest: two"));
    // A tap on the scene, not on the button, also finishes the last line, and it must not earn any
    // income.
    Tap(QPointF(270, 900));
    ASSERT_TRUE(Ends());
    EXPECT_EQ(World().CurrentIncome(), 0);
    EXPECT_EQ(LookOf("well"), "stage_0");
    EXPECT_EQ(Guests(), 0u);
    EXPECT_NEAR(Get<Camera>().OrthographicSize(), 960, 0.1);
}

TEST_F(CutScenes, TheBubbleSpeaksEachLineWithoutASoundOfItsOwn) {
    Add(R"({"CutSceneId": "talk", "Requirements": {"Mode": "ChapterStarted"}, "Stages": [
        {"BubbleCharacterId": "guest", "BubbleTextKey": "one"}, {"BubbleCharacterId": "guest", "BubbleTextKey": "two"}]})");
    Start();
    ASSERT_TRUE(Hears("guest: one"));
    // Counting from here leaves out the sounds of the first bubble; the extra second at the end
    // catches late ones.
    const auto before = outside.mixer.played.size();
    ReadOn();
    ASSERT_TRUE(Hears("guest: two"));
    RunFor(1);
    // Only the tap on the next button is heard, as any button's.
    const std::vector heard(outside.mixer.played.begin() + static_cast<std::ptrdiff_t>(before),
                            outside.mixer.played.end());
    EXPECT_THAT(heard, ElementsAre(StartsWith("click_")));
}

TEST_F(CutScenes, WhatAnExitLeavesIsThereAfterALoadAndGoesWithTheWorld) {
    Add(R"({"CutSceneId": "stay", "Requirements": {"Mode": "ChapterStarted"}, "ActorIds": ["hero", "GUEST"],
            "ExitActorActions": [{"ActorId": "GUEST", "ActorAnimation": "keep_loaded"}, {"ActorId": "hero", "ActorAnimation": "sleep"}],
            "Stages": [{"ActorActions": [{"ActorId": "hero", "ActorAnimation": "bind"}, {"ActorId": "inner", "ActorAnimation": "rise"}]},
                       {"ActorActions": [{"ActorId": "inner", "ActorAnimation": "land"}]}]})");
    Start();
    const QPointF feet = Loader().HeroCutSceneActor()->mapToItem(&Get<Camera>(), {});
    RunFor(1.1);
    // The y axis points down, so a hero lifted along with the inner actor has a smaller y, here by
    // more than 100.
    EXPECT_LT(Loader().HeroCutSceneActor()->mapToItem(&Get<Camera>(), {}).y(), feet.y() - 100);
    ASSERT_TRUE(Ends());
    EXPECT_EQ(Guests(), 1u);

    // The guest was left by "keep_loaded" and the hero by "sleep"; both must be restored on
    // loading, without the cut scene playing again.
    LoadScene();
    EXPECT_EQ(Guests(), 1u);
    EXPECT_EQ(Loader().HeroCutSceneActor()->Animator()->CurrentState(), "sleep");
    Get<IGameStateDataProvider>().SwitchToWorld(1);
    Step();
    EXPECT_EQ(Guests(), 0u);
}

TEST_F(CutScenes, FaultyContentNeverLeavesTheGameWaiting) {
    Add(R"({"CutSceneId": "empty", "Requirements": {"Mode": "ChapterStarted"}})");
    Add(R"({"CutSceneId": "no_exit", "Stages": [{}]})");
    Add(R"({"CutSceneId": "no_actor", "Stages": [{"ActorActions": [{"ActorId": "ghost"}]}]})");
    Start();
    EXPECT_TRUE(Ends());
    // Taking the errors out empties the list, so the next check sees only what the three manual
    // starts add.
    EXPECT_THAT(std::exchange(errors, {}), testing::Each(HasSubstr("model is empty")));
    for (const char* id : {"no_exit", "no_actor", "missing"}) {
        Cutscenes().StartCutscene(id);
        EXPECT_TRUE(Ends()) << id;
    }
    // Three starts give two errors: "no_exit" ends silently, "no_actor" misses its ghost, and
    // "missing" has no model.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Cannot find actor ghost"), HasSubstr("wasn't find")));
}

TEST_F(CutScenes, EveryCutSceneOfTheGamePlaysToItsEnd) {
    game.CutScenes = LoadGameContent(content).CutScenes;
    Start();
    Cutscenes().SetIsDisabled(true);
    // Presses the next button at every check, then waits until no cut scene is left and the world
    // takes input again.
    const auto readAll = [this] {
        return RunUntil([this] {
            if (auto* bubble = Popups().Get<CharacterBubblePopup>()) {
                bubble->OnNextButtonClick();
            }
            return !Cutscenes().IsCutSceneRunningOrLoading() && World().CanInteract();
        });
    };
    ASSERT_TRUE(readAll());
    for (const CutSceneModel& model : game.CutScenes.CutScenes) {
        // The world goes first, because the chapter compared below belongs to the current world.
        Get<IGameStateDataProvider>().SwitchToWorld(model.Requirements.WorldId);
        if (World().CurrentChapterId() != model.Requirements.ChapterIndex) {
            World().JumpToChapter(model.Requirements.ChapterIndex);
        }
        RunFor(0.1);
        ASSERT_TRUE(readAll());
        Cutscenes().StartCutscene(model.CutSceneId);
        ASSERT_TRUE(readAll());
        // Emptied after each model, so an error is reported under the cut scene that caused it.
        EXPECT_THAT(std::exchange(errors, {}), testing::IsEmpty()) << model.CutSceneId;
    }
}

}  // namespace
}  // namespace tarvelon
