/*
 * Checks which clock the game follows: the server's when it answers sensibly, otherwise the
 * device's, moved on frame by frame. The tests script the replies through `http.respond`, move
 * `device.now` by hand and compare `Now()` with the result. Clearing `http.requests` and `errors`
 * before a step limits the checks to what that step caused.
 */
#include "core/core_fixture.h"

namespace tarvelon {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Clock : CoreFixture {
    double DeviceSeconds() const { return ToSeconds(device.now - FirstDateTime); }
    void ServerSays(HttpResponse response) {
        http.respond = [response = std::move(response)](const HttpRequest&) { return response; };
    }
};

TEST_F(Clock, CountsFromTheYearOneOnTheServersTime) {
    ServerSays({.body = R"({"timestamp": 1900000000000, "zone": "UTC"})"});
    Start();
    // The Unix epoch lies 62,135,596,800 seconds after the start of year one, and the reply adds
    // 1,900,000,000.
    EXPECT_EQ(Now(), 64'035'596'800);
    Step(0.5);
    EXPECT_EQ(Now(), 64'035'596'800.5);
    // Rounding each of the 3600 frames to 17 ms would give 61.2 seconds instead of 60.
    RunFor(60, 1.0 / 60);
    EXPECT_NEAR(Now(), 64'035'596'860.5, 0.002) << "frames of 16.67 ms do not make it drift";
}

TEST_F(Clock, ABadReplyLeavesItOnTheDevicesTime) {
    const struct {
        HttpResponse response;
        int retryCount;
        std::size_t requests;
        const char* error;
    } cases[] = {
        {{.error = "Cannot connect"}, 3, 3, "Cannot get server's time : Cannot connect"},
        {{.body = "{}"}, 0, 1, "timestamp field not found in response"},
        {{.body = "[1]"}, -1, 1, "expected an object"},
        {{.body = R"({"timestamp": 9000000000000000000})"}, 2, 2, "outside the calendar"},
        {{.body = R"({"timestamp": 0})"}, 1, 1, "earlier than this version of the game"},
    };
    // `RetryCount` is the total number of attempts, but at least one is made: 3 gives three
    // requests, 0 and -1 give one. However many fail, one error is logged.
    for (const auto& [response, retryCount, requests, error] : cases) {
        ServerSays(response);
        game.ServerTime.RetryCount = retryCount;
        http.requests.clear();
        errors.clear();
        Start();
        RunFor(1);
        EXPECT_NEAR(Now(), DeviceSeconds(), 1e-4);
        EXPECT_EQ(http.requests.size(), requests);
        EXPECT_THAT(errors, ElementsAre(HasSubstr(error)));
    }
}

TEST_F(Clock, WithoutAServerIncomeStartsAfterFiveSecondsAndTheServerIsTriedEveryFifteen) {
    const auto healthy = std::exchange(http.respond, [](auto&) { return HttpResponse{.error = "down"}; });
    Start();
    RunFor(4.9);
    EXPECT_EQ(World().CurrentIncome(), 0);
    RunFor(0.2);
    // The income covers the wait as well: 3 a second over all 5.1 seconds, not just the last 0.1.
    EXPECT_NEAR(World().CurrentIncome(), 3 * 5.1, 1e-3);

    http.respond = healthy;
    RunFor(9.8);
    EXPECT_FALSE(Get<ITimeProvider>().IsUsingServerTime());
    RunFor(0.3);
    EXPECT_TRUE(Get<ITimeProvider>().IsUsingServerTime());
}

TEST_F(Clock, TrustsTheDeviceOnlyForSmallStepsThatTheEngineConfirms) {
    const struct {
        double frame, device, step;
        bool asksAgain, complains;
    } cases[] = {{0.4, 0.5, 0.5, false, false},
                 {0.4, 7, 0.4, true, true},
                 {0.4, -60, 0.4, true, true},
                 {10, 10, 10, true, false}};
    Start();
    ServerSays({.error = "down"});
    for (const auto& [frame, deviceStep, step, asksAgain, complains] : cases) {
        http.requests.clear();
        errors.clear();
        const double before = Now();
        // `Step` moves the device clock by the frame itself, so only the difference is added here:
        // 6.6 seconds for a frame of 0.4 and a device step of 7.
        device.now += ToTicks(deviceStep - frame);
        Step(frame);
        EXPECT_NEAR(Now() - before, step, 1e-4);
        EXPECT_EQ(!http.requests.empty(), asksAgain);
        EXPECT_EQ(testing::Value(errors, Contains(HasSubstr("System time synchronisation error!"))), complains);
        RunFor(0.2);
    }
}

TEST_F(Clock, SwitchedOffItFollowsTheDeviceAndAsksNobody) {
    serverAhead = 1h;
    Start();
    Get<ITimeProvider>().UseServerTime(false);
    http.requests.clear();
    // Twenty seconds is longer than the fifteen between attempts, so a clock that still asked
    // would be caught.
    RunFor(20, 1);
    EXPECT_NEAR(Now(), DeviceSeconds(), 1e-4);
    EXPECT_TRUE(http.requests.empty());

    Get<ITimeProvider>().UseServerTime(true);
    Step(0);
    EXPECT_NEAR(Now(), DeviceSeconds() + 3600, 1e-4);
}

}  // namespace
}  // namespace tarvelon
