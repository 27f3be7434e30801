/*
 * Exercises the older widget kit through small QML scenes: buttons, click filters, modal
 * animations, scrolling, fences, localized labels, sounds and canvas scaling. A test shows a
 * scene, finds its parts by id, drives them with taps, holds or passing time, and reads the result
 * from properties or from counters in its callbacks. The subscriptions live in the fixture and not
 * in the scene.
 */
#include <gmock/gmock.h>

#include "support/stage_fixture.h"
#include "toolkit/localization.h"
#include "ui_framework/older/game_button.h"
#include "ui_framework/older/popup_animation.h"
#include "ui_framework/older/scroll_to_selected.h"
#include "ui_framework/older/small_components.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {
namespace {

struct OlderKit : StageFixture {
    template <class T = QQuickItem>
    T* ShowOlder(std::string_view qml) {
        return Show<T>(qml, "import Tarvelon.Framework");
    }

    subscriptions listening;
};

TEST_F(OlderKit, AHeldButtonRepeatsEverFasterAndClicksOnceOnRelease) {
    auto* button = ShowOlder<game_button>("LanternButton { allow_hold_click: true }");
    std::map<ui_button::click_type, int> clicks;
    button->on_click(listening, [&clicks](ui_button::click_type type) { ++clicks[type]; });
    // In frames of 0.04 s the first repeat comes at 0.32 s, then one every third frame, and after twenty every second.
    const struct {
        bool interactable;
        int frames, repeats;
    } cases[] = {{true, 7, 0}, {true, 8, 1}, {true, 65, 20}, {true, 75, 25}, {false, 75, 0}};
    // Held for 65 frames, the repeats fall on frame 8 and then on 19 more at three frames apart, 8
    // + 57 = 65, which makes 20. Ten further frames at one repeat in two add 5, hence 25 at frame
    // 75.
    for (const auto& [interactable, frames, repeats] : cases) {
        clicks.clear();
        button->set_interactable(interactable);
        host.Press(Middle(button));
        for (int frame = 0; frame < frames; ++frame) {
            Step(0.04);
        }
        host.Release(Middle(button));
        EXPECT_EQ(clicks[ui_button::click_type::holding], repeats) << frames;
        // The release gives exactly one normal click, however many repeats came before it. A
        // button that is not interactable gives neither kind.
        EXPECT_EQ(clicks[ui_button::click_type::normal], interactable ? 1 : 0);
    }
}

TEST_F(OlderKit, AFilterLetsAClickThroughOntoItsObjectOnly) {
    auto* root = ShowOlder(R"(Item {
        property int clicks
        Button { id: wanted; width: 200; height: 200; onClicked: parent.clicks += 1 }
        Button { id: other; x: 300; width: 200; height: 200; onClicked: parent.clicks += 100 }
        ClickFilterHelper { width: 600; height: 600; acceptable_object: wanted }
    })");
    Tap(ById(root, "other"));
    Tap(ById(root, "wanted"));
    EXPECT_EQ(root->property("clicks"), 1);
}

TEST_F(OlderKit, AModalComesAndGoesAndItsBackdropIgnoresADrag) {
    auto* root = ShowOlder("Item { width: 900; height: 900; Backdrop { id: backdrop } Item { id: window } }");
    auto* backdrop = ById<background_controller>(root, "backdrop");
    auto* window = ById(root, "window");
    int taps = 0;
    backdrop->subscribe(listening, [&taps] { ++taps; });

    Await(popup_animation::show(backdrop, window));
    EXPECT_EQ(std::tuple(backdrop->opacity(), window->opacity(), window->scale()), std::tuple(1, 1, 1));
    // A press that travels this far is a drag and must not reach the subscriber; only the plain
    // tap after it is counted.
    Drag({50, 50}, {200, 200});
    Tap(backdrop);
    EXPECT_EQ(taps, 1);

    Await(popup_animation::hide(backdrop, window));
    // The extra second would reveal a leftover animation that brings the window back after hiding
    // has finished.
    RunFor(1);
    EXPECT_EQ(std::tuple(backdrop->opacity(), window->opacity(), window->scale()), std::tuple(0, 0, 0));
}

TEST_F(OlderKit, AListEasesToTheSelectedChildAndStops) {
    auto* root = ShowOlder(R"(Item {
        ScrollView { id: list; width: 500; height: 500; Item { id: row; y: 1000; height: 100 } Item { y: 1900; height: 100 } }
        ScrollToSelected { id: scroller; scroll_view: list }
    })");
    auto* scroller = ById<scroll_to_selected>(root, "scroller");
    EXPECT_TRUE(scroller->is_object_hidden_down(ById(root, "row"), 0));
    scroller->move_to(ById(root, "row"));
    EXPECT_TRUE(RunUntil([&] { return scroller->stopped(); }, 1));
    // Easing may stop slightly short of the goal, so up to 8 units are allowed.
    EXPECT_NEAR(ById<ScrollView>(root, "list")->Offset(), 1000, 8);
    EXPECT_TRUE(scroller->is_object_visible(ById(root, "row"), 0));
}

TEST_F(OlderKit, AFenceKeepsThePointerAwayUntilItIsDestroyed) {
    auto* button =
        ShowOlder<Button>("Button { anchors.fill: parent; UiFactory { screen_space_popups_holder: parent } }");
    int clicks = 0;
    button->OnClick(button, [&clicks] { ++clicks; });
    // The first tap meets the fence and is lost. The count of 1 comes from the second tap, after
    // the fence was destroyed.
    fence_controller* fence = ui_factory::instance()->create_fence_controller();
    Tap(button);
    fence->destroy();
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OlderKit, ALabelFollowsTheCsvLanguageInItsCase) {
    auto* label = ShowOlder<Label>(R"(Label {
        LocalizedTextHelper { localization_id: "MID_DAY"; letter_case: LocalizedTextHelper.UPPER; last_sign: ":" } })");
    // With no text to show yet, the label holds just its last sign. Setting the language updates
    // the existing label, and the sign stays at the end of the upper-case text.
    EXPECT_EQ(label->Text(), ":");
    localization::set_language(localization::language_name::russian, true);
    EXPECT_EQ(label->Text(), "ДН.:");
}

TEST_F(OlderKit, ASoundWithItsOwnVoiceOutlivesItsOwnerAndThenGoes) {
    auto* owner = ShowOlder(R"(Item { DestroySoundOnFinish { soundId: "bell" } })");
    const QPointer<QQuickItem> sound = owner->childItems().front();
    Step();
    // A child normally dies with its parent in Qt, so the sound has to leave its owner before this
    // point to be heard afterwards. The QPointer then shows that it also removes itself once it
    // has finished.
    Destroy(owner);
    RunFor(0.5);
    EXPECT_THAT(outside.mixer.Audible(), testing::ElementsAre("bell"));
    RunFor(1);
    EXPECT_TRUE(sound.isNull());
}

TEST_F(OlderKit, ACanvasMatchesTheWidthFromThirtyTwoByNineteenOn) {
    // For a width of 1080 the limit is 1080 * 32 / 19, about 1818.9. A height of 1820 lies just
    // above it and 1818 just below.
    for (const auto& [height, matchesHeight] : {std::pair{1820, false}, {1818, true}}) {
        const auto* screen = ShowOlder(
            fmt::format("Item {{ width: 1080; height: {}; CanvasScaler {{ CanvasScalerHelper {{}} }} }}", height));
        EXPECT_EQ(screen->childItems().front()->property("matchHeight"), matchesHeight);
    }
}

}  // namespace
}  // namespace tarvelon
