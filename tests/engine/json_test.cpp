/*
 * Checks the text forms that records, saves and numbers pass through. Chime and Belfry list their
 * members with TARVELON_RECORD, which FromJson and ToJson follow in both directions. Reading is
 * lenient by default and keeps defaults where it can; JsonRules::Strict turns an oddity into a
 * JsonError with its path. The later tests cover a save that cannot be read, placeholders and
 * limits.
 */
#include <gmock/gmock.h>

#include "engine/numbers.h"
#include "engine/saved_record.h"
#include "engine/text.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

enum class Metal { Tin, Silver = 21 };

struct Chime {
    Metal Made = Metal::Tin;
    float Pitch = 0.1f;
    TARVELON_RECORD(Made, Pitch)
};

struct Belfry {
    int Height = -1;
    double Fame = 0;
    std::optional<std::string> Keeper;
    std::vector<Chime> Chimes;
    bool IsTall() const { return Height > 9; }
    // IsTall() is computed, so it is written but never taken from the text: a stored true comes
    // back as false when Height is -1.
    TARVELON_RECORD(Height, Fame, Keeper, Chimes, IsTall())
};

TEST(Json, ARecordTakesWhatIsStoredAndKeepsItsOtherDefaults) {
    // A null leaves a member at its default and is dropped from a list. An enumeration is read by
    // name and written as its number, 21 for Silver.
    const struct {
        std::string stored, written;
    } cases[] = {
        {R"({"Other":1,"IsTall":true,"Height":null,"Chimes":null})",
         R"({"Height":-1,"Fame":0.0,"Keeper":null,"Chimes":[],"IsTall":false})"},
        {R"({"Height":10.0,"Fame":"-Infinity","Keeper":"Ada","Chimes":[null,{"Made":"Silver"}]})",
         R"({"Height":10,"Fame":"-Infinity","Keeper":"Ada","Chimes":[{"Made":21,"Pitch":0.1}],"IsTall":true})"},
    };
    for (const auto& [stored, written] : cases) {
        EXPECT_EQ(ToJson(FromJson<Belfry>(stored)), written);
    }
}

TEST(Json, AFaultInContentNamesItsPath) {
    const struct {
        std::string text, fault;
    } cases[] = {
        {R"({"Chimes":[{},{"Pich":1}]})", "$.Chimes[1].Pich: unknown key"},
        {R"({"Chimes":[{"Made":3}]})", "$.Chimes[0].Made: unknown enumeration value"},
        {R"({"Height":1e30})", "$.Height: expected an integer from"},
        {R"({"Fame":"12"})", "$.Fame: expected a number"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { FromJson<Belfry>(bad.text, JsonRules::Strict); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(bad.fault)));
    }
}

TEST(SavedRecord, UnreadableTextIsKeptAsideAndARefusedWriteIsReported) {
    TestEngine game;
    game.preferences.SetString("Belfry", R"({"Height":4)");
    EXPECT_FALSE(LoadRecord<Belfry>(game.preferences, "Belfry"));
    EXPECT_TRUE(SaveRecord(game.preferences, "Belfry", Belfry{.Height = 2}));
    // The save above has replaced the broken text under its own key, so the copy set aside must
    // have been stored too if it is to outlast the restart.
    game.RestartEngine();
    EXPECT_EQ(game.preferences.GetString("Belfry.unreadable"), R"({"Height":4)");
    EXPECT_EQ(LoadRecord<Belfry>(game.preferences, "Belfry").value().Height, 2);

    game.preferences.refusesWrites = true;
    EXPECT_FALSE(SaveRecord(game.preferences, "Belfry", Belfry{}));
    // One error for the unreadable text, one for the refused write.
    EXPECT_EQ(game.errors.size(), 2u);
}

TEST(Text, OnlyKnownPlaceholdersAreReplaced) {
    // Argument 0 is itself the text "{1}". Once inserted it is not filled again, which leaves
    // {{1}}. There is no argument 2, and {x is never closed, so both stay.
    EXPECT_EQ(Fill("{1} {{0}} {2} {x", "{1}", 5), "5 {{1}} {2} {x");
}

TEST(Numbers, ConversionsStopAtTheLimits) {
    EXPECT_EQ(Saturate(1e300), INT32_MAX);
    EXPECT_EQ(Saturate<std::int64_t>(-1e300), INT64_MIN);
    // Not a number has no nearest limit and becomes 0.
    EXPECT_EQ(Saturate(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(INT32_MAX - 1, 5), INT32_MAX);
}

}  // namespace
}  // namespace tarvelon
