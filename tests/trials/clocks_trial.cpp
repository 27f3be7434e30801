/*
 * Plays the game with a device clock that is moved forwards or backwards, with and without a time
 * server, and checks what that does to the game's clock, balance, absence income and running
 * waits. The fixture prepares one closed save with a known income rate and an hour's worth of
 * savings, which the tests of shifts and of server answers restore before they boot. Expected
 * results are computed from that rate and those savings, so a tolerance of ten seconds' income
 * absorbs what is earned while the game runs.
 */
#include <nlohmann/json.hpp>
#include "core/bonuses/i_world_bonuses_service.h"
#include "core/clock/i_time_provider.h"
#include "core/events/i_event_data_provider.h"
#include "core/events/tarvelon_event_model.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/game/tarvelon_game_model.h"
#include "core/shop/i_shop_service.h"
#include "core/shop/i_special_offers_service.h"
#include "core/shop/shop_model.h"
#include "driver/autoplay/errands.h"

#include "support/loopback_server.h"
#include "trials/trial.h"
#include "view/drawing/label.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

struct Clocks : Trial {
    /// What the change of the clock did, beyond the little that the seconds around it earn.
    struct Outcome {
        // Seconds by which the game's clock ends up ahead of true time; negative when it is
        // behind.
        double clockGain;
        double balance;
        double welcomeBack;
    };

    // The income is measured once play has settled, and the balance is then set to exactly one
    // hour of it, so fines and gains can be worked out from the rate. The game is stopped before
    // its save is taken.
    Clocks() {
        SaveAt(Middle);
        Start();
        EXPECT_TRUE(Plays("settle \n wait 15 \n settle"));
        rate = World().IncomePerSecond();
        World().CurrentWorldState().CurrentValue = savings = rate * Hour;
        Stop();
        save = Saved();
        closedAt = *setup.clock;
    }

    void Boot(bool hasServer, double deviceAhead) {
        setup.settings.time_url = hasServer ? "" : "nowhere";
        Start();
        // The device belongs to the running game, so its clock can be moved only after the start,
        // but before any time is played.
        game->Device().MoveOwnClock(deviceAhead);
        // Without a server, nothing is earned in the first five seconds.
        game->Wait(6, 0.1);
    }

    // A shift with the game closed is applied during the boot, so it looks like time spent away.
    // With the game running, the boot sees the right time and the clock jumps afterwards.
    Outcome MoveTheClock(double shift, bool hasServer, bool isRunning) {
        Restore(save);
        setup.clock = closedAt;
        Boot(hasServer, isRunning ? 0 : shift);
        game->Device().MoveOwnClock(isRunning ? shift : 0);
        game->Wait(1, 0.1);
        const TarvelonWorldState& state = World().CurrentWorldState();
        return {ToSeconds(screen::Service<ITimeProvider>().CurrentTime() - game->Device().TrueUtcNow()),
                state.CurrentValue, std::max(state.AbsenceIncome, 0.0)};
    }

    // Tiers are given by where they end, and each one pays its own factor for the part of the
    // absence that falls inside it. With tiers ending at 3600 and 7200 seconds and factors 1 and
    // 0.5, an absence of 5400 seconds earns the rate times 3600 + 900. Time past the last tier
    // earns nothing, and neither does a negative absence.
    double IncomeOfAnAbsence(double seconds) const {
        double income = 0;
        double start = 0;
        for (const auto& [end, factor] : screen::Service<TarvelonGameModel>().AbsenceTiers) {
            income += rate * factor * std::clamp(seconds - start, 0.0, end - start);
            start = end;
        }
        return income;
    }

    // Going back by up to an hour costs nothing. Beyond that, the fine is what an absence of the
    // same length would have earned. For less than a day back the balance stops at zero; from a
    // full day on it may go below. Needs a running game, because the tiers are read from its
    // model.
    Outcome Due(double shift) const {
        if (shift >= -Hour) {
            return {shift, savings, IncomeOfAnAbsence(shift)};
        }
        const double fined = savings - IncomeOfAnAbsence(-shift);
        return {shift, shift > -Day ? std::max(fined, 0.0) : fined, 0};
    }

    SavedGame save;
    DateTime closedAt;
    double rate = 0;
    double savings = 0;
};

TEST_F(Clocks, TheDevicesClockCountsOnlyWithoutAServerAndGoingBackIsFined) {
    // The steps back fall on both sides of the limits of an hour and a day that Due distinguishes.
    for (const double shift : {10 * Minute, -10 * Minute, -10 * Hour, 2 * Day, -2 * Day, 3 * Year, -3 * Year}) {
        for (const auto& [hasServer, isRunning] :
             {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
            SCOPED_TRACE(fmt::format("by {} s, server {}, running {}", shift, hasServer, isRunning));
            const Outcome outcome = MoveTheClock(shift, hasServer, isRunning);
            // With a server the device's clock must not count at all, so the outcome due is that
            // of no shift. MoveTheClock comes first because it leaves the game running for this
            // call.
            const Outcome due = Due(hasServer ? 0 : shift);
            EXPECT_NEAR(outcome.clockGain, due.clockGain, 1);
            EXPECT_NEAR(outcome.balance, due.balance, rate * 10);
            EXPECT_NEAR(outcome.welcomeBack, due.welcomeBack, rate * 10);
            EXPECT_TRUE(form::IsLong() ? GetsFurther() : Plays("settle"));
        }
    }
}

TEST_F(Clocks, AWaitBegunOnAClockYearsAheadDoesNotLastForYears) {
    Boot(false, 3 * Year);
    ASSERT_TRUE(Plays("settle"));
    World().CurrentWorldState().CurrentValue = 1e300;
    // An infinite time means that no arrival is in sight yet. Upgrades are bought from the huge
    // balance until one is, and a pass that buys nothing fails the test instead of looping on.
    while (std::isinf(errands::SecondsToNextArrival())) {
        ASSERT_GT(World().PurchaseMaxUpgrades(World().GetRandomAvailableToBuyUpgradeId().value()), 0);
    }
    const double wait = errands::SecondsToNextArrival();
    Boot(true, 0);
    // The same wait seen from the right time: had its end been stored as a moment on the fast
    // clock, it would be about three years longer.
    EXPECT_NEAR(errands::SecondsToNextArrival(), wait, Minute);
}

/// Whatever was started on a clock years ahead: it must have no more left than it ever lasts, and what lasts must
/// have begun by now.
void ExpectNoWaitLongerThanItLasts() {
    const ShopModel& shop = screen::Service<IShopService>().ShopModel();
    const auto& offers = screen::Service<ISpecialOffersService>();
    auto& game = screen::Service<IGameStateDataProvider>();
    const auto& events = screen::Service<IEventDataProvider>();
    const double now = screen::Service<ITimeProvider>().TotalSeconds();
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(offers.ActiveSpecialOffer());
    EXPECT_LE(offers.ActiveSpecialOffer()->TimeLeftSeconds(), shop.OfferDurationSeconds);
    EXPECT_LE(offers.NoAdsOfferSaleTimeLeftSec(), shop.SaleDurationSeconds);
    EXPECT_GT(game.FreeChestTimeout(), 0) << "what was left stays left";
    EXPECT_LE(game.FreeChestTimeout(), shop.FreeChestTimeoutSeconds);
    if (events.IsEventAvailable()) {
        EXPECT_LE(events.EventDurationLeftSeconds(), events.ActiveEventModel()->EventDurationSeconds);
    }
    const TarvelonWorldState& world = screen::Service<ICurrentWorldDataProvider>().CurrentWorldState();
    // Without a bonus the loop below would check nothing.
    ASSERT_FALSE(world.ActiveBonuses.empty());
    for (const ActiveBonus& bonus : world.ActiveBonuses) {
        EXPECT_LE(bonus.StartTime, now);
        EXPECT_LE(bonus.DurationLeftSeconds(now), bonus.DurationSeconds);
    }
}

TEST_F(Clocks, NothingBegunOnAClockYearsAheadLastsForYears) {
    Boot(false, 3 * Year);
    ASSERT_TRUE(Plays("settle \n wait 20 \n settle"));
    auto& game = screen::Service<IGameStateDataProvider>();
    // The chest and the bonus are started by hand, so that a timeout, an active bonus and a
    // recorded usage all carry times from the fast clock into the next boot.
    ASSERT_TRUE(game.SetFreeChestOpened());
    ASSERT_TRUE(screen::Service<IWorldBonusesService>().AddDoublePassiveIncomeBonus());
    game.AddPassiveIncomeBonusUsage();
    ASSERT_TRUE(Plays("away 1"));
    Boot(false, 0);
    ASSERT_TRUE(Plays("settle \n wait 20"));
    ExpectNoWaitLongerThanItLasts();
    // The saved record is read once the game has stopped. The usage was noted three years ahead,
    // so the time stored for it must have been brought back to no later than the present.
    Stop();
    const auto saved = nlohmann::json::parse(std::get<std::string>(Saved().records.at("TarvelonGameSave")));
    EXPECT_THAT(saved.at("DoublePassiveIncomeUsagesTime").get<std::vector<double>>(),
                testing::Each(testing::Le(ToSeconds(*setup.clock - FirstDateTime))));
}

TEST_F(Clocks, ABalanceThatAFineTookBelowZeroIsShownShort) {
    // Far more than a day back, so the fine is not held at zero.
    MoveTheClock(-3 * Year, false, false);
    ASSERT_TRUE(Plays("settle"));
    ASSERT_LT(World().CurrentWorldState().CurrentValue, 0);
    std::vector<std::string> negatives;
    for (const Label* label : FindAll<Label>(Stage::Current().Window().contentItem())) {
        if (label->isVisible() && label->Text().starts_with('-')) {
            negatives.push_back(label->Text());
        }
    }
    // The check of each text also holds for an empty list, so at least one negative label has to
    // be found first.
    EXPECT_THAT(negatives, testing::Not(testing::IsEmpty()));
    // Digits, an optional fraction and a unit: -1.23K passes, while a grouped number such as
    // -1,234,567 does not.
    EXPECT_THAT(negatives, testing::Each(testing::MatchesRegex(R"(-[0-9]+(\.[0-9]+)?[A-Za-z]*)")));
    EXPECT_TRUE(Plays("expect fits"));
}

TEST_F(Clocks, AServerTimeEarlierThanTheGameIsRefusedAndTheClockItHadIsKept) {
    using std::chrono::milliseconds;
    const std::int64_t right = floor<milliseconds>(closedAt).time_since_epoch().count();
    // Atomic because the server reads it on a thread of its own, and declared before the server so
    // that it outlives it.
    std::atomic<std::int64_t> answer;
    const LoopbackServer server([&answer](const httplib::Request&, httplib::Response& response) {
        response.set_content(fmt::format(R"({{"timestamp": {}}})", answer.load()), "application/json");
    });
    // The last value is what a server would send if it counted seconds instead of milliseconds;
    // read as milliseconds, it falls in January 1970.
    for (const std::int64_t impossible : {std::int64_t(0), std::int64_t(-1), INT64_MIN, right / 1000}) {
        for (const bool wasRightBefore : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, right before: {}", impossible, wasRightBefore));
            Restore(save);
            setup.clock = closedAt;
            setup.settings.time_url = server.Url("/time");
            answer = wasRightBefore ? right : impossible;
            Start();
            game->Wait(6, 0.1);
            // From here on the server is wrong in both cases. Where the first answer was right,
            // the game must go on using the server time it already had; otherwise it stays on the
            // device's clock.
            answer = impossible;
            // Back from the background, a running game asks again.
            game->Away(Minute);
            game->Wait(1, 0.1);
            EXPECT_TRUE(witness->HasLogged("earlier than this version of the game"));
            EXPECT_EQ(screen::Service<ITimeProvider>().IsUsingServerTime(), wasRightBefore);
            EXPECT_NEAR(ToSeconds(screen::Service<ITimeProvider>().CurrentTime() - game->Device().TrueUtcNow()), 0,
                        Minute);
            // A refused time must not be taken for a clock set back, which would bring a fine.
            EXPECT_GE(World().CurrentWorldState().CurrentValue, savings - rate * 10);
        }
    }
}

}  // namespace
}  // namespace tarvelon
