#include <gmock/gmock.h>

#include "support/test_engine.h"
#include "toolkit/coroutines.h"
#include "toolkit/react_variable.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;

struct Reactive : testing::Test, TestEngine {
    subscriptions owner;
};

Task<> Sleep(double seconds) {
    co_await Delay(seconds);
}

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
    EXPECT_NEAR(engine::Time(), 3, 0.1);
}

}  // namespace
}  // namespace tarvelon
