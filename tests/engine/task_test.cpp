/*
 * Checks how tasks wait, end, fail and are cancelled, and how events treat handlers that change
 * during a call. A TaskScope owns the tasks started in it, and Note writes down each result, so a
 * missing entry shows a task that never went on.
 */
#include <gmock/gmock.h>

#include "engine/completion.h"
#include "engine/waits.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;

struct Tasks : testing::Test, TestEngine {
    static Task<int> After(double seconds, int value) {
        co_await Delay(seconds);
        co_return value;
    }

    Task<> Note(Task<int> value) { notes.push_back(co_await value); }

    std::vector<int> notes;
    // Declared after the notes and so destroyed before them, since a waiting Note still refers to
    // them.
    TaskScope scope;
};

TEST_F(Tasks, DelaysCountScaledTime) {
    scope.Start(Note(After(1, 7)));
    RunFor(0.98);
    engine::Loop().SetTimeScale(0);
    RunFor(5);
    EXPECT_TRUE(notes.empty());

    engine::Loop().SetTimeScale(1);
    Step();
    EXPECT_THAT(notes, ElementsAre(7));
    EXPECT_FALSE(scope.IsBusy());
}

TEST_F(Tasks, ACancelledTaskFreesWhatItHoldsAndNeverResumes) {
    const auto held = std::make_shared<int>();
    // The pointer is a parameter and not a capture, so it lives in the frame of the coroutine. A
    // count of 1 right after Cancel shows that the frame is gone.
    const auto hold = [](std::shared_ptr<int>) -> Task<int> {
        co_await WaitWhile([] { return true; });
        co_return 1;
    };
    scope.Start(Note(hold(held))).Cancel();
    EXPECT_EQ(held.use_count(), 1);
    RunFor(1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Tasks, ATaskMayDestroyItsOwner) {
    const auto leave = [](std::unique_ptr<TaskScope>& owner, std::vector<int>& steps) -> Task<> {
        co_await NextFrame();
        // The task runs on to its next wait and still reads its parameters, so its frame may not
        // vanish here. After that wait it never resumes.
        owner.reset();
        steps.push_back(1);
        co_await NextFrame();
        steps.push_back(2);
    };
    auto owner = std::make_unique<TaskScope>();
    owner->Start(leave(owner, notes));
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(Tasks, AFailureIsLoggedAndEndsOnlyItsOwnTask) {
    const auto fail = []() -> Task<int> {
        co_await EndOfFrame();
        throw std::runtime_error("broken");
    };
    scope.Start(Note(fail()));
    scope.Start(Note(After(0.5, 2)));
    RunFor(1);
    EXPECT_THAT(errors, ElementsAre("broken"));
    EXPECT_THAT(notes, ElementsAre(2));
}

TEST_F(Tasks, ACompletionResumesEveryLivingWaiterAtOnce) {
    const Completion<int> answer;
    scope.Start(Note(answer.Wait()));
    scope.Start(Note(answer.Wait())).Cancel();
    scope.Start(Note(answer.Wait()));
    answer.Complete(4);
    // The first answer stands, even for a waiter that comes later. No frame passes in this test,
    // so the waiters resume within Complete itself.
    answer.Complete(5);
    scope.Start(Note(answer.Wait()));
    EXPECT_THAT(notes, ElementsAre(4, 4, 4));
}

TEST(Event, HandlersMayComeAndGoWhileItIsRaised) {
    Event<int> event;
    std::string heard;
    Subscription second;
    Subscription late;
    const Subscription first = event.Subscribe([&](int) {
        heard += 'a';
        // The second handler is removed before its turn and is not called. One added during a
        // raise is first heard in the next: "a", then "ac".
        second.Reset();
        if (!late) {
            late = event.Subscribe([&](int) { heard += 'c'; });
        }
    });
    second = event.Subscribe([&](int) { heard += 'b'; });
    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(heard, "aac");
}

}  // namespace
}  // namespace tarvelon
