/*
 * Checks what a world earns per second, during an absence and after the clock has moved back.
 * Tests change the record or the content, advance the clock with Step and compare exact sums, for
 * which the passive rate is 3 a second and the full active rate 6. The length of a single step
 * matters, because a gap of 120 seconds or more is treated as an absence that waits to be
 * accepted. A step of zero seconds lets the world take in a change without earning.
 */
#include "core/core_fixture.h"
#include "core/shields/i_shields_service.h"

namespace tarvelon {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Income : CoreFixture {
    // The bonus starts at the present moment, so its remaining time is counted from the call.
    void AddBonus(Bonus kind, float seconds, float effect) {
        State().ActiveBonuses.push_back({kind, Now(), seconds, effect});
        State().SetDirty();
    }
};

TEST_F(Income, HoldingRampsUpDrainsTheEnergyAndFadesWhileItRefills) {
    Start();
    std::vector<bool> changes;
    const auto listening = World().ActiveStateChanged.Subscribe([&](bool isActive) { changes.push_back(isActive); });
    World().SetActiveState(true);
    // Holding gains half of the active rate each second, so 3 + 3 = 6 is followed by 3 + 6 = 9,
    // and it costs a tenth of the energy a second. The 0.05 left before the fourth step is less
    // than that step needs, so energy stops at 0. The income then fades over two seconds while
    // energy returns, and 0.2 + 0.9 stops at 1.
    const struct {
        double seconds, income, energy;
    } steps[] = {{1, 6, 0.9}, {1, 9, 0.8}, {7.5, 9, 0.05}, {1, 9, 0}, {1, 6, 0.1}, {1, 3, 0.2}, {9, 3, 1}};
    double earned = 0;
    for (const auto& [seconds, income, energy] : steps) {
        Step(seconds);
        earned += income * seconds;
        EXPECT_DOUBLE_EQ(World().IncomePerSecond(), income);
        EXPECT_NEAR(World().CurrentEnergyPercent(), energy, 1e-5);
    }
    EXPECT_DOUBLE_EQ(World().CurrentIncome(), earned);
    // The test never lets go by itself; the closing false comes from the energy running out.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Income, BonusesAndShieldsAddUpWhilePermanentUpgradesMultiply) {
    game.Shields.Shields = {
        {.ShieldId = "sun", .Effect = ShieldsModel::ShieldEffect::AllIncomeFactor, .EffectValue = 1.25f}};
    game.Shop.PermanentUpgrades.resize(1);
    game.Shop.PermanentUpgrades[0].UpgradeType = PermanentUpgrade::PassiveIncomeFactor;
    game.Shop.PermanentUpgrades[0].ValuePerLevel = 0.5f;
    Start();
    AddBonus(Bonus::DoubleActiveIncome, 100, 2);
    AddBonus(Bonus::PrayersBonus, 100, 1.5f);
    AddBonus(Bonus::BoosterInfinityEnergy, 100, 7);
    Step(0);
    Get<IShieldsService>().SetEquippedShieldId("sun", 2);
    Step(0);
    // Each effect adds only its part above one: 1 + 1 + 0.5 + 0.25 = 2.75. The endless energy
    // bonus carries a 7 that must not enter the sum.
    EXPECT_EQ(State().IncomeActiveBonusesFactor, 2.75);
    Game().IncreasePermanentUpgradeLevel(game.Shop.PermanentUpgrades[0].Id);
    World().SetActiveState(true);
    Step(2);
    // Passive income gets 1 + 0.5 + 0.25 = 1.75, as the doubling is for active income alone, and
    // is then multiplied by the upgrade's 1.5. Two seconds of holding bring the active 6 to its
    // full rate.
    EXPECT_EQ(World().IncomePerSecond(), 3 * 1.5 * 1.75 + 6 * 2.75);
    EXPECT_EQ(World().CurrentEnergyPercent(), 1);
}

TEST_F(Income, AnAbsenceIsPaidByTiersAndOnlyOnceItIsAccepted) {
    // At 119 seconds the income is booked directly and -1 means that nothing waits. Two hours
    // count as one full hour and one half hour, and a whole year counts as no more than 9000
    // seconds.
    const struct {
        double away, booked, waiting;
    } cases[] = {{119, 357, -1}, {120, 0, 360}, {7200, 0, 3 * (3600 + 1800)}, {365 * 86400, 0, 3 * (3600 + 5400)}};
    for (const auto& [away, booked, waiting] : cases) {
        Start();
        Step(away);
        EXPECT_EQ(State().AbsenceIncome, waiting);
        if (waiting > 0) {
            // While the offer waits, further time neither earns anything nor lengthens the
            // absence.
            Step(50);
            EXPECT_EQ(State().AbsenceDuration, away);
        }
        EXPECT_EQ(World().CurrentIncome(), booked);
        EXPECT_EQ(World().AcceptAbsenceIncome(2), waiting > 0);
        EXPECT_FALSE(World().AcceptAbsenceIncome(2));
        Step(1);
        EXPECT_EQ(World().CurrentIncome(), booked + 2 * std::max(waiting, 0.0) + 3);
    }
}

TEST_F(Income, ABonusThatEndsDuringAnAbsenceCountsForItsShare) {
    Start();
    AddBonus(Bonus::DoublePassiveIncome, 30, 2);
    Step(120);
    // The bonus covers 30 of the 120 seconds, a quarter, so its extra 1 counts as 0.25.
    EXPECT_EQ(State().AbsenceIncome, 3 * 1.25 * 120);
    World().AcceptAbsenceIncome(1);
    Step();
    EXPECT_EQ(World().IncomePerSecond(), 3);
}

TEST_F(Income, AnAbsenceThatEarnsNothingDoesNotStopTheWorld) {
    // Without tiers the absence is worth nothing. Had the world waited for that nothing to be
    // accepted, the next second would not earn its 3.
    game.Game.AbsenceTiers.clear();
    Start();
    Step(1000);
    Step(1);
    EXPECT_EQ(World().CurrentIncome(), 3);
}

TEST_F(Income, AClockSetBackIsFinedOnlyPastAnHour) {
    // The fine equals what an absence of the same length would pay: two hours cost 3 * 5400 =
    // 16200, which leaves 3800 of 20000. A balance of 100 stops at zero for two hours, but two
    // days leave a debt.
    const struct {
        double back, before, after;
    } cases[] = {{1800, 100, 100}, {7200, 100, 0}, {7200, 20'000, 3800}, {2 * 86400, 100, 100 - 27'000}};
    for (const auto& [back, before, after] : cases) {
        Start();
        errors.clear();
        State().CurrentValue = before;
        State().LastProcessTime += back;
        Step(0);
        // The second step shows that the jump is fined and reported once, not on each step.
        Step(0);
        EXPECT_EQ(World().CurrentIncome(), after);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("Try to process world 0 with negative delta time")));
    }
}

TEST_F(Income, OnlyTheCurrentWorldEarnsAndTheOthersCatchUpOnReturn) {
    Start();
    Step(1);
    Game().SwitchToWorld(20);
    Step(5);
    // Nothing is earned after the switch until processing is resumed by the call below.
    EXPECT_EQ(World().CurrentIncome(), 0);
    Game().SetIsProcessingPaused(false);
    Step(5);
    EXPECT_EQ(World().CurrentIncome(), 20);
    EXPECT_EQ(Worlds().GetWorldData(0, false)->State->CurrentValue, 3);
    Visit(0);
    // World 0 stood at 3 while it was left, and on return it is paid for the ten seconds away: 3 +
    // 10 * 3.
    EXPECT_EQ(World().CurrentIncome(), 33);
}

TEST_F(Income, TheAngelGathersFromTheBaseIncome) {
    game.Game.AngelGuardianRewardFromBaseIncomeFactorRange = {10, 10};
    game.Game.AngelGuardianTargetIncomeFromBaseIncomeFactorRange = {100, 100};
    Start();
    AddBonus(Bonus::DoublePassiveIncome, 100, 2);
    Step(1);
    World().SetActiveState(true);
    Step(1);
    EXPECT_EQ(State().AngelGuardianReward, 30);
    EXPECT_EQ(State().AngelGuardianTargetValue, 300);
    // Neither the doubling bonus nor the ramp of holding counts here: the first second gives the
    // base 3, the second 3 + 6.
    EXPECT_EQ(State().AngelGuardianGatheredValue, 3 + 9);
}

}  // namespace
}  // namespace tarvelon
