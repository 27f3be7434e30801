/*
 * Builds the tables afresh for each lookup, so every reading acts like a start under the given
 * system language.
 */
#include "platform/content/string_tables.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace tarvelon {
namespace {

TEST(StringTables, FollowTheSystemUntilThePlayerChoosesAndFallBackToEnglish) {
    TestEngine game;
    game.content.overrides["strings/sample.json"] = R"({"dawn": {"en": "Dawn", "de": "Morgenrot"}})";
    const auto dawnOn = [&](const char* systemLanguage) {
        game.device.language = systemLanguage;
        return StringTables(game.content, game.preferences, game.device).Get("dawn");
    };
    EXPECT_EQ(dawnOn("de"), "Morgenrot");
    EXPECT_EQ(dawnOn("ru"), "Dawn");
    EXPECT_EQ(dawnOn("fi"), "Dawn");

    // The choice must outlive both this temporary object and the restart: with the system on "en",
    // the text is still "Morgenrot".
    StringTables(game.content, game.preferences, game.device).SetSelectedLocale("de");
    game.RestartEngine();
    EXPECT_EQ(dawnOn("en"), "Morgenrot");
    EXPECT_THAT(game.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace tarvelon
