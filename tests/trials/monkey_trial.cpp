#include "trials/trial.h"

namespace tarvelon {
namespace {

constexpr int StepsInARound = 10'000;
constexpr int StepsBetweenRestarts = 2500;

/// One long round in so many has the cheat panel within the monkey's reach.
constexpr int DeveloperRounds = 5;

struct Monkey : Trial {
    void Rampage(Place place, int stepsLeft) {
        SaveAt(place);
        for (; stepsLeft > 0; stepsLeft -= StepsBetweenRestarts) {
            Start();
            ASSERT_TRUE(Plays(fmt::format("monkey {}", std::min(stepsLeft, StepsBetweenRestarts))));
            ASSERT_FALSE(std::isnan(World().CurrentIncome()));
            if (setup.isDeveloperBuild) {
                // One cheat shows the finale without counting it as played, and only the next start makes up for it.
                Start();
            }
            ASSERT_TRUE(GetsFurther());
            // Cheats ask for what cannot be, and are told so.
            ASSERT_TRUE(setup.isDeveloperBuild || witness->Errors() == 0);
        }
    }
};

TEST_F(Monkey, BreaksNothingAndLeavesAGameThatCanBePlayedOn) {
    const Place places[] = {Early, Middle, Late};
    if (const auto round = form::Round()) {
        setup.isDeveloperBuild = *round % DeveloperRounds == 0;
        if (*round % 2 == 0) {
            setup.settings.consent_status = ConsentStatus::Required;
        }
        return Rampage(places[*round % std::size(places)], StepsInARound);
    }
    for (const Place place : places) {
        SCOPED_TRACE(fmt::format("world {}, chapter {}", place.world, place.chapter));
        Rampage(place, 700);
    }
}

}  // namespace
}  // namespace tarvelon
