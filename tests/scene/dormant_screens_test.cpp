/*
 * Lays rarely shown screens over a started game scene and works them as a player would. Each test
 * builds its screen from a QML snippet, finds labels or parts in it, taps them and reads the
 * result from the texts or from the objects behind them. Some of that state is shared by the whole
 * program, such as the prototype's money and the clipboard, so the tests set it before they rely
 * on it.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "scene/input/older_tap_surface.h"
#include "scene_fixture.h"
#include "ui/dormant/leaderboards_demo.h"
#include "ui/dormant/prototype_upgrades.h"
#include "ui/popups/dialogs/yes_no_popup.h"

namespace tarvelon {
namespace {

using testing::HasSubstr;

/// What the game's own scene does not hold, laid over it.
struct DormantScreens : SceneFixture {
    DormantScreens() { Start(); }

    template <class T = QQuickItem>
    T* Lay(std::string_view qml) {
        // The step after showing gives the new items one frame before a test looks at them.
        T* shown = Show<T>(qml, "import Tarvelon.Framework; import Tarvelon.Scene; import Tarvelon.Ui");
        Step();
        return shown;
    }

    // Each text ends with a bar, so a search for "|100|" matches a whole label and not a part of
    // "1000".
    static std::string Texts(QQuickItem* root) {
        std::string texts;
        for (const Label* label : FindAll<Label>(root)) {
            texts += label->Text() + '|';
        }
        return texts;
    }

    // Taps the first label whose text is exactly the one given. A missing label fails the test but
    // returns only from here, so the caller goes on.
    void TapText(QQuickItem* root, std::string_view text) {
        const auto labels = FindAll<Label>(root);
        const auto label = std::ranges::find(labels, text, &Label::Text);
        ASSERT_NE(label, labels.end()) << text;
        Tap(*label);
    }
};

TEST_F(DormantScreens, ThePrototypeSellsWhatItsMoneyCovers) {
    main::values& values = main::shared();
    values.m_money.set_data(30);
    QQuickItem* bar = Lay("PrototypeBar {}");
    TapText(bar, "Upgrades");
    RunFor(0.5);
    EXPECT_THAT(Texts(bar),
                testing::AllOf(HasSubstr("|Boost #1 %5|"), HasSubstr("|Boost #10 %5|"), HasSubstr("|100|")));

    const struct {
        const char* price;
        double moneyAfter;
        int boughtAfter;
    } taps[] = {{"40", 30, 0}, {"10", 20, 1}, {"30", 20, 1}, {"20", 0, 2}};
    for (const auto& [price, moneyAfter, boughtAfter] : taps) {
        TapText(bar, price);
        EXPECT_EQ(values.m_money.data(), moneyAfter) << price;
        EXPECT_EQ(values.m_num_upgrades.data(), boughtAfter) << price;
    }
    const auto rows = FindAll<upgrades_item>(bar);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.back()->price_value(), 120);

    // The rows found earlier stay in use: with money again, the first one must become buyable
    // without reopening the popup.
    values.m_money.set_data(30);
    Step();
    EXPECT_TRUE(rows.front()->buy_button().Interactable());
}

TEST_F(DormantScreens, ThePrototypeOpensOnceAndClosesByItsCrossOrItsBackdrop) {
    QQuickItem* bar = Lay("PrototypeBar {}");
    auto* opener = bar->property("upgrades_button").value<PointerArea*>();
    for (const char* closer : {"cross", "backdrop"}) {
        Tap(opener);
        // A second click straight after the tap, before the popup has had time to open, must not
        // make another one.
        opener->ForwardClick({});
        RunFor(0.5);
        const auto popups = FindAll<upgrades_popup>(bar);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_TRUE(upgrades_popup::m_is_shown());
        // The point is in the closer's own coordinates and is mapped to the scene for the tap. The
        // second round also shows that closing by the cross lets the popup open again.
        Tap(ById(popups.front(), closer)->mapToScene({54, 54}));
        RunFor(0.5);
        EXPECT_EQ(Find<upgrades_popup>(bar), nullptr) << closer;
        EXPECT_FALSE(upgrades_popup::m_is_shown());
    }
}

TEST_F(DormantScreens, TheLeaderboardsPanelRunsSavesAndRestoresASimulation) {
    auto* panel = Lay<LeaderboardsDemo>("LeaderboardsPanel {}");
    // Clearing first means the returned text comes only from the buttons listed. The simulation
    // and the text fields carry over from one call to the next.
    const auto after = [&](std::initializer_list<const char*> buttons) {
        TapText(panel, "Clear");
        std::ranges::for_each(buttons, [&](const char* button) { TapText(panel, button); });
        return panel->Output();
    };
    EXPECT_THAT(after({"Process"}), HasSubstr("first"));
    EXPECT_THAT(after({"Load"}), HasSubstr("not a saved"));

    const std::string fresh = after({"Create new", "Serialize"});
    panel->property("serverTime").value<TextField*>()->SetText("500");
    panel->property("playerScore").value<TextField*>()->SetText("200000");
    const std::string halfway = after({"Process", "Output"});
    EXPECT_THAT(halfway, testing::StartsWith("1:  Player : 200000 FINAL_RANK: 1\n2: "));
    EXPECT_THAT(halfway, HasSubstr("\n51: "));

    // A new simulation is made between saving and loading, so the 500 can only come from the
    // restored one.
    EXPECT_THAT(after({"Serialize", "Create new", "Load", "Serialize"}), HasSubstr(R"("LastUpdateTime": 500)"));
    QGuiApplication::clipboard()->setText(ToQString(fresh));
    // Loading the first save and writing it again must give the same text, character for
    // character.
    EXPECT_EQ(after({"Load From Buffer", "Serialize"}), fresh);
}

TEST_F(DormantScreens, TheOverlayCountsTheOpenWindows) {
    QQuickItem* overlay = Lay("WindowsDebugOverlay {}");
    EXPECT_EQ(Texts(overlay), "Popups count : 0|Screens count : 0|Test|");
    Popups().Show<YesNoPopup>();
    RunFor(0.5);
    // The counts are compared again only after this tap.
    TapText(overlay, "Test");
    EXPECT_EQ(Texts(overlay), "Popups count : 1|Screens count : 0|Test|");
}

TEST_F(DormantScreens, TheOlderSurfacePraysEvenOverAPopupAndItsSparksFollowThePointer) {
    QQuickItem* surface = Lay(R"(OlderTapSurface {
        anchors.fill: parent; camera: view; money_tap_particles: sparks
        Camera { id: view; Particles { id: sparks; source: "art/kit/sparkle.svg" } }
    })");
    const QQuickItem* sparks = ById(surface, "sparks");
    Popups().Show<YesNoPopup>();
    EXPECT_FALSE(sparks->isVisible());
    host.Press({100, 100});
    host.Move({200, 300});
    Step();
    // With the popup open a hold still counts as praying here.
    EXPECT_TRUE(World().InActiveState());
    EXPECT_TRUE(sparks->isVisible());
    // Scene units are twice the window's, so the pointer at (200, 300) puts the sparks at (400,
    // 600).
    EXPECT_EQ(sparks->position(), QPointF(400, 600));
    host.Release({200, 300});
    EXPECT_FALSE(World().InActiveState());
}

TEST_F(DormantScreens, TheProbeSwapsItsAnimatorsAfterThreeSeconds) {
    QQuickItem* probe = Lay(R"(AnimatorSwapProbe {
        animator: first; controller: second
        Animator { id: first; Clip { name: "before" } }
        Animator { id: second; visible: false; Clip { name: "after" } }
        SplineProbe {} RectProbe {} TarvelonDebugInput {}
    })");
    // Checks on both sides of the three seconds: nothing at 2.8, swapped by 3.2.
    RunFor(2.8);
    EXPECT_EQ(ById<Animator>(probe, "second")->CurrentState(), "");
    RunFor(0.4);
    EXPECT_EQ(ById<Animator>(probe, "second")->CurrentState(), "after");
    EXPECT_FALSE(ById(probe, "first")->isVisible());
}

}  // namespace
}  // namespace tarvelon
