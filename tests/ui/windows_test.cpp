/*
 * Covers how popups open, stack, close, get reused and get destroyed. Install writes a BasePopup
 * with the test's own flags into a scratch folder, puts a canvas on the stage and records openings
 * and closings in a story, so a test can compare the exact order of events. Many tests give the
 * popup a close delay of 0.3 s and run shorter or longer stretches of time to look at it during
 * and after its close.
 */
#include <gmock/gmock.h>

#include "support/scratch_folder.h"
#include "support/stage_fixture.h"
#include "ui/popups/dialogs/yes_no_popup.h"
#include "ui_framework/windows/base_screen.h"
#include "ui_framework/windows/windows_installer.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;

/// The real dialog, and a plain `BasePopup` whose flags each test chooses.
struct Windows : StageFixture {
    // The stage is cleared before the check, so an error raised while the windows are torn down
    // fails the test as well.
    ~Windows() override {
        stage.Clear();
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    // The flags are pasted as they are into the body of the QML object, so they must be valid QML
    // property lines. An empty string leaves the popup with its defaults. Call it before showing
    // anything, since it makes the canvas and the windows table.
    BaseWindowsController& Install(std::string_view flags = "") {
        WriteFile(folder / "base_popup.qml", fmt::format("import Tarvelon.Framework\nBasePopup {{ {} }}", flags));
        canvas = Show<WindowsCanvas>("WindowsCanvas { anchors.fill: parent }", "import Tarvelon.Framework");
        InstallWindows(services, *canvas, WindowsTable({":/ui", ToQString(folder.Path().string())}));
        BaseWindowsController& popups = services.Resolve<UIService>().Popups();
        listeners += popups.WindowOpened.Subscribe([this](BaseWindow*) { story.emplace_back("opened"); });
        listeners += popups.WindowClosed.Subscribe([this](BaseWindow*) { story.emplace_back("closed"); });
        return popups;
    }

    // Two of these on one window show whether each waiter is resumed, and where in the story that
    // happens.
    Task<> NoteClose(BaseWindow* window) {
        co_await window->WaitForCloseAsync();
        story.emplace_back("waiter");
    }

    ScratchFolder folder;
    WindowsCanvas* canvas = nullptr;
    std::vector<std::string> story;
    Subscriptions listeners;
    TaskScope tasks;
};

TEST_F(Windows, TheDialogAnswersByItsButtonsAndByNothingElse) {
    auto& popups = Install();
    const struct {
        const char* tapped;
        std::vector<bool> answers;
        bool closes;
    } cases[] = {{"yes", {true}, true},
                 {"no", {false}, true},
                 {"close", {}, true},
                 {"backdrop", {}, true},
                 {"description", {}, false}};
    for (const auto& [tapped, expected, closes] : cases) {
        SCOPED_TRACE(tapped);
        std::vector<bool> answers;
        auto* dialog = popups.Show<YesNoPopup>();
        dialog->Init("header", "question", [&](bool isYes) { answers.push_back(isYes); });
        RunFor(0.5);
        // The name is tried as an id first and then as an object name. For the backdrop the item
        // is not used; a fixed point near the corner is tapped.
        const QQuickItem* item = ById(dialog, tapped) ? ById(dialog, tapped) : dialog->findChild<QQuickItem*>(tapped);
        const QPointF point = tapped == std::string("backdrop") ? QPointF(20, 20) : Middle(item);
        Tap(point);
        // The second tap lands on a dialog that may already be closing, and must not add a second
        // answer.
        Tap(point);
        RunFor(0.5);
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(popups.OpenedCount(), closes ? 0 : 1);
        EXPECT_EQ(dialog->isVisible(), !closes);
    }
}

TEST_F(Windows, PopupsPileUpAndOnlyTheTopOneTakesATap) {
    auto& popups = Install();
    auto* lower = popups.Show<BasePopup>();
    auto* upper = popups.Show<YesNoPopup>();
    // Showing a window that is already open returns the same one and does not open it again; the
    // story further down holds just two openings.
    EXPECT_EQ(popups.Show<YesNoPopup>(), upper);
    // A search by the base type also accepts derived windows, and here it finds the upper one
    // first.
    EXPECT_EQ(popups.Get<BasePopup>(), upper);
    EXPECT_TRUE(popups.IsOpened("YesNo"));

    Tap(QPointF(20, 20));
    EXPECT_THAT(popups.Windows(), ElementsAre(lower));
    Tap(QPointF(20, 20));
    EXPECT_THAT(story, ElementsAre("opened", "opened", "closed", "closed"));
    // The closed popup was kept, so showing it again brings back the same object.
    EXPECT_EQ(popups.Show<BasePopup>(), lower);
}

// The window on show is the only one drawn: a close plays in front, and the next window opened cuts it short.
TEST_F(Windows, OneWindowOfAStackIsOnShowAtATime) {
    auto& popups = Install("closeDelay: 0.3");
    // Visible is not enough to count as drawn, since a window with zero opacity is still visible
    // to Qt.
    const auto onShow = [&](std::initializer_list<BaseWindow*> windows) {
        std::vector<bool> drawn;
        for (BaseWindow* window : windows) {
            drawn.push_back(window->isVisible() && window->opacity() > 0);
        }
        return drawn;
    };
    auto* lower = popups.Show<BasePopup>();
    auto* upper = popups.Show<YesNoPopup>();
    EXPECT_THAT(onShow({lower, upper}), ElementsAre(false, true));
    EXPECT_TRUE(upper->Joined());

    popups.Close(upper);
    RunFor(0.1);
    // At 0.1 s the upper window is still within its close delay and hides the lower one. Only
    // after the delay does the lower one appear.
    EXPECT_THAT(onShow({lower, upper}), ElementsAre(false, true));
    RunFor(0.5);
    EXPECT_THAT(onShow({lower, upper}), ElementsAre(true, false));

    popups.Close(lower);
    EXPECT_FALSE(lower->Joined());
    // Opened without running a frame, so the lower window is still closing and has to disappear at
    // once.
    auto* next = popups.Show<YesNoPopup>();
    EXPECT_THAT(onShow({lower, next}), ElementsAre(false, true));
    EXPECT_TRUE(next->Joined());
    popups.Show<BasePopup>();
    // The window already lies beneath another popup; showing it again brings the same object back
    // to the front.
    EXPECT_EQ(popups.Show<YesNoPopup>(), next);
    EXPECT_THAT(onShow({lower, next}), ElementsAre(false, true));
}

TEST_F(Windows, EveryWaiterEndsWhenTheWindowHasGone) {
    auto& popups = Install("closeDelay: 0.3");
    auto* popup = popups.Show<BasePopup>();
    tasks.Start(NoteClose(popup));
    tasks.Start(NoteClose(popup));
    popups.Close(popup);
    RunFor(0.2);
    // 0.2 s is inside the delay of 0.3 s and 0.4 s is past it. The story then shows that the
    // waiters resume after the closed event.
    EXPECT_TRUE(popup->isVisible());
    RunFor(0.2);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_THAT(story, ElementsAre("opened", "closed", "waiter", "waiter"));
}

TEST_F(Windows, ShowingAWindowThatIsClosingOrPreloadingLeavesItOpen) {
    auto& popups = Install("closeDelay: 0.3");
    tasks.Start(popups.Preload<BasePopup>());
    EXPECT_EQ(popups.OpenedCount(), 0);
    // A preloaded window must not catch taps before it is shown.
    EXPECT_THAT(HitTest({20, 20}), testing::IsEmpty());
    // The first round shows the window straight after its preload was started, the second while
    // the close at the end of the first is still running. The full second lets a leftover close or
    // preload do its harm before the check.
    for (int round = 0; round < 2; ++round) {
        auto* popup = popups.Show<BasePopup>();
        RunFor(1);
        EXPECT_TRUE(popup->isVisible() && popup->isEnabled() && popup->opacity() == 1);
        popups.Close(popup);
    }
    EXPECT_FALSE(tasks.IsBusy());
}

TEST_F(Windows, ADestroyedWindowLeavesTheCache) {
    auto& popups = Install("isPersistent: false; closeDelay: 0.3");
    const QPointer<BasePopup> first = Await(popups.Preload<BasePopup>());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(popups.Show<BasePopup>(), first);
    tasks.Start(NoteClose(first));
    popups.HideTop();
    // No frame has run since HideTop, and a window that is not persistent releases its waiter
    // before the closed event. With the persistent popup the order is the other way round.
    EXPECT_THAT(story, ElementsAre("opened", "waiter", "closed"));
    EXPECT_NE(popups.Show<BasePopup>(), first);
    RunFor(0.5);
    EXPECT_TRUE(first.isNull());
}

TEST_F(Windows, AnUnclosableWindowStaysOnShowAndCloseAllExceptIsSilent) {
    auto& popups = Install("closable: false; closeOnClickingBack: false");
    auto* popup = popups.Show<BasePopup>();
    Tap(QPointF(20, 20));
    // HideTop still returns the window it was refused by, so the return value alone does not tell
    // that something closed.
    EXPECT_EQ(popups.HideTop(), popup);
    EXPECT_TRUE(popup->isVisible());

    popups.Show<BasePopup>();
    auto* kept = popups.Show<YesNoPopup>();
    // Drops the openings, so that the empty story below speaks for CloseAllExcept alone.
    story.clear();
    popups.CloseAllExcept<YesNoPopup>();
    EXPECT_THAT(popups.Windows(), ElementsAre(kept));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_THAT(story, testing::IsEmpty());
}

TEST_F(Windows, AWindowThatCannotBeMadeChangesNothing) {
    auto& popups = Install();
    EXPECT_EQ(popups.Show<BaseScreen>(), nullptr);
    EXPECT_THAT(logged, testing::Contains("There is no such prefab tarvelon::BaseScreen in the windows table!"));
    // With the canvas gone a known window cannot be made either, and this case throws where an
    // unknown type gives null.
    delete canvas;
    EXPECT_THROW(popups.Show<BasePopup>(), std::logic_error);
    EXPECT_THAT(story, testing::IsEmpty());
}

TEST_F(Windows, ASceneChangeClosesEveryWindowAndKeepsOnlyThoseThatAskForIt) {
    auto& popups = Install("destroyOnSceneChange: false");
    auto* kept = popups.Show<BasePopup>();
    // A QPointer turns null when its object is destroyed, which tells destroyed from merely
    // hidden. The flag given to Install applies to the BasePopup alone, so this dialog follows its
    // own default.
    const QPointer<YesNoPopup> dropped = popups.Show<YesNoPopup>();
    services.Resolve<UIService>().ClearOnSceneChanged();
    RunFor(1);
    EXPECT_EQ(popups.OpenedCount(), 0);
    EXPECT_TRUE(dropped.isNull());
    EXPECT_EQ(popups.Show<BasePopup>(), kept);
}

}  // namespace
}  // namespace tarvelon
