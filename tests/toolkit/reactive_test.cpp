/*
 * Exercises observable values, streams, button waits, groups of routines and the touch queue
 * against simulated time. Callbacks are tied to the fixture's subscription list, which can pause,
 * resume or cancel them, while coroutines run in a task scope and move on as the test steps the
 * engine. The tests raise signals by hand and then compare what was heard with what was sent.
 */
#include <gmock/gmock.h>

#include "support/test_engine.h"
#include "toolkit/coroutines.h"
#include "toolkit/react_variable.h"
#include "toolkit/touch_events.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;

struct Reactive : testing::Test, TestEngine {
    // A fixture member, so it outlives the variables and events that the test bodies declare
    // locally and subscribe to through it.
    subscriptions owner;
};

Task<> Sleep(double seconds) {
    co_await Delay(seconds);
}

// Subscribing delivers the current 1 at once, and setting 1 again is silent. The 3 falls into the
// pause and is not delivered later; 0.3 seconds outlast the pause of 0.25, so 4 is heard.
// Cancelling drops the subscription, so the start after it does not bring 5.
TEST_F(Reactive, AVariableTellsOfChangesOnlyWhileItsListRuns) {
    react_variable<int> value(1);
    std::vector<int> heard;
    value.subscribe(owner, [&](int now) { heard.push_back(now); });
    value.set_data(1);
    value.set_data(2);
    owner.pause_for_seconds(0.25f);
    value.set_data(3);
    RunFor(0.3);
    value.set_data(4);
    owner.cancel();
    owner.start();
    value.set_data(5);

    EXPECT_THAT(heard, ElementsAre(1, 2, 4));
    EXPECT_EQ(ToJson(value), R"({"data":5})");
}

TEST_F(Reactive, NotANumberOverItselfAndTheSameListAreNoChange) {
    react_variable<double> number(NAN);
    const auto items = std::make_shared<std::vector<int>>();
    list_react_variable2<int> list(items);
    int calls = 0;
    number.subscribe(owner, [&](auto&) { ++calls; });
    list.subscribe(owner, [&](auto&) { ++calls; });
    number.set_data(NAN);
    items->push_back(1);
    list.set_list(items);
    // Both calls come from subscribing. NaN compares unequal to itself, so a plain comparison
    // would report a change; the list is judged by its pointer, so the added item goes unnoticed.
    EXPECT_EQ(calls, 2);
}

TEST_F(Reactive, AListCannotBeChangedFromItsOwnActions) {
    owner.add(subscription(nullptr, [this] { owner.cancel(); }));
    EXPECT_THROW(owner.pause(), std::logic_error);
}

TEST_F(Reactive, AWaitHearsOnlyTheFirstSignal) {
    stream<int> source;
    std::vector<int> heard;
    TaskScope scope;
    scope.Start(wait_stream<int>(source, [&](int value) { heard.push_back(value); }));
    source.send(7);
    // Sent before the routine gets a step, so the wait must stop listening at the first signal
    // itself, not when the routine resumes.
    source.send(8);
    Step();
    EXPECT_THAT(heard, ElementsAre(7));
    EXPECT_FALSE(scope.IsBusy());
}

TEST_F(Reactive, WaitingForAllRoutinesTakesAsLongAsTheLongest) {
    std::vector<Task<>> routines;
    for (const double seconds : {1, 3, 2}) {
        routines.push_back(Sleep(seconds));
    }
    Await(coroutines::instance().wait_all(std::move(routines)));
    // Waiting for them one after another would take 6 seconds.
    EXPECT_NEAR(engine::Time(), 3, 0.1);
}

TEST_F(Reactive, AButtonWaitEndsWithAClickThatAPausedListDoesNotHear) {
    Event<> clicked;
    int clicks = 0;
    button_extensions::on_click(clicked, owner, [&] { ++clicks; });
    const wait_button wait(clicked);
    TaskScope scope;
    // The wait is passed as an argument because the lambda is a temporary: a capture would die
    // with it while the coroutine is still suspended, whereas parameters are copied into the
    // coroutine's frame.
    scope.Start([](const wait_button* click) -> Task<> { co_await *click; }(&wait));
    RunFor(1);
    EXPECT_TRUE(scope.IsBusy());

    owner.pause();
    // This click ends the wait, which does not go through the paused list. The counter hears just
    // the second one.
    clicked.Raise();
    owner.start();
    clicked.Raise();
    Step();
    EXPECT_FALSE(scope.IsBusy());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Reactive, AContainerStopsOnlyItsOwnRoutines) {
    TaskScope parent;
    coroutines_container routines(parent);
    const TaskHandle other = parent.Start(Sleep(1));
    routines.execute(Sleep(10));
    routines.stop_all();
    EXPECT_TRUE(other.IsRunning());
    // Long enough for the routine of 1 second. Had the one of 10 seconds survived stop_all, the
    // parent would still be busy.
    RunFor(1.1);
    EXPECT_FALSE(parent.IsBusy());
}

TEST_F(Reactive, TouchesStayQueuedUntilEveryReceiverHasTakenThem) {
    events touches;
    std::vector<std::size_t> kinds;
    touches.on_event.subscribe(owner, [&](const events::event_base& touch) {
        kinds.push_back(touch.index());
        // Fails on the second touch. The queue is kept whole, so the next update sends both again
        // from the first, and the one after that finds nothing left: 0, 2, 0, 2.
        if (kinds.size() == 2) {
            throw std::runtime_error("busy");
        }
    });
    touches.add_event(events::begin_touch_event{});
    touches.add_event(events::end_touch_event{});
    EXPECT_THROW(touches.late_update(), std::runtime_error);
    touches.late_update();
    touches.late_update();
    EXPECT_THAT(kinds, ElementsAre(0, 2, 0, 2));
}

}  // namespace
}  // namespace tarvelon
