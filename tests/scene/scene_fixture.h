/*
 * Sets up a playable game scene for tests. The constructor trims the loaded content and gives the
 * fake HTTP port its answer, Start installs the rules and the outside services in one container,
 * and LoadScene opens the scene with a second container built on the first. Services are then
 * resolved from that second container, so the accessors below work only after LoadScene has run.
 * The destructor closes the stage and checks the error log that has gathered through the test.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/content/game_content.h"
#include "core/core_installer.h"
#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "scene/game_scene.h"
#include "scene/level/actor.h"
#include "support/fake_services.h"
#include "support/stage_fixture.h"
#include "support/start_services.h"
#include "ui/popups/story/character_bubble_popup.h"

namespace tarvelon {

/// The game scene over the real rules and worlds, with no HUD, no downloads and only the cut-scenes that a test adds.
/// Any error in the log fails the test unless the test takes it out.
class SceneFixture : public StageFixture {
public:
    SceneFixture() {
        // Taken once, in whole milliseconds, so a request sent late in a test still gets the time
        // at which the fixture was built.
        const auto now = floor<std::chrono::milliseconds>(device.now).time_since_epoch().count();
        http.respond = [now](const HttpRequest&) {
            return HttpResponse{.status = 200, .body = fmt::format(R"({{"timestamp": {}}})", now)};
        };
        game.CutScenes = {};
        game.Downloads = {};
        // With Downloads emptied above, a world still marked as downloadable would have nothing to
        // fetch it, so both lists lose the mark.
        for (TarvelonWorldModel& world : game.Worlds.WorldModels) {
            world.IsDLC = false;
        }
        for (TarvelonWorldModel& world : game.Worlds.EventModels) {
            world.IsDLC = false;
        }
    }

    ~SceneFixture() override {
        // The stage is cleared before the check, so errors logged while the scene closes count
        // too.
        stage.Clear();
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// Starts the game and waits for the first transition to end.
    void Start() {
        // The fakes are bound before the core is installed and the services start, so whatever
        // looks up a port from then on finds a fake.
        outside.BindTo(Ports());
        InstallCore(_project, game);
        StartOutsideServices();
        _project.Start();
        LoadScene();
    }

    void LoadScene() {
        // The old scene goes first because emplace destroys the container it was bound from.
        // Inside the callback the bindings must be complete before Start is called on the
        // container.
        stage.UnloadScene();
        stage.LoadScene(GameScene::Reference, _context.emplace(&_project), [this](QQuickItem& scene) {
            static_cast<GameScene&>(scene).InstallBindings(*_context);
            _context->BindInterfaces<PopupSpeechBubble, ISpeechBubble>();
            _context->Start();
        });
        SecondsOfTransition();
    }

    // Waits up to 10 seconds for interaction to be blocked and up to 10 more for it to return. The
    // result is the engine time between those two moments, without the wait before the block.
    double SecondsOfTransition() {
        EXPECT_TRUE(RunUntil([this] { return !World().CanInteract(); }, 10));
        const double start = engine::Time();
        EXPECT_TRUE(RunUntil([this] { return World().CanInteract(); }, 10));
        return engine::Time() - start;
    }

    template <class Service>
    Service& Get() {
        return _context->Resolve<Service>();
    }

    ICurrentWorldDataProvider& World() { return Get<ICurrentWorldDataProvider>(); }
    TarvelonCutscenesService& Cutscenes() { return Get<TarvelonCutscenesService>(); }
    ActiveLevelLoader& Loader() { return Get<ActiveLevelLoader>(); }
    BaseWindowsController& Popups() { return Get<UIService>().Popups(); }
    QQuickItem* Part(const char* id) const { return ById(stage.Scene(), id); }

    bool IsPlaying(std::string_view effectId) {
        return Get<SceneEffectsManager>().GetEffect(effectId, true)->isVisible();
    }

    /// The name of the look that an actor of the level shows.
    std::string LookOf(std::string_view actorId) {
        // The first visible look in the order of FindAll wins, and an actor with no visible look
        // gives an empty string.
        for (const Look* look : FindAll<Look>(Loader().CurrentSceneCutSceneActor()->Actors().GetActorRoot(actorId))) {
            if (look->isVisible()) {
                return look->Name();
            }
        }
        return {};
    }

    FakeServices outside;
    // Open to the tests, which can change the content before Start passes it to InstallCore.
    GameContent game = LoadGameContent(content);

private:
    Container _project{&Ports()};
    // Declared after _project so that it is destroyed first, since it was built with a pointer to
    // _project.
    std::optional<Container> _context;
};

}  // namespace tarvelon
