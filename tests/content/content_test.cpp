/*
 * Runs the content rules over the game's real content and expects no fault, then plants faults to
 * prove that the rules notice them. The fixture holds two file trees, the content and the source
 * code, and a test changes either through its overrides, which replace a file's text by path.
 * Faults() loads the models afresh at each call, so an override must be in place before it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_check.h"
#include "core/content/model_file.h"
#include "support/test_engine.h"

namespace tarvelon {
namespace {

// GoogleTest builds a new fixture for each test, so overrides never leak from one test into the
// next. Within a test they stay until cleared.
struct Content : testing::Test, TestEngine {
    Content() { code.root = SourceDir() / "src"; }

    /// One fault a line.
    std::string Faults() {
        // Declared outside the try block, so what was found before a ContentError is still
        // reported along with it.
        std::vector<std::string> faults;
        try {
            // Loading comes first because the checks need a whole GameContent. If it throws a
            // ContentError, none of the checks below runs and the error's message is the one
            // fault.
            const GameContent game = LoadGameContent(content);
            CheckModels(game, faults);
            CheckProgression(game, faults);
            CheckScreens(game, code, faults);
            CheckReferences(game, content, faults);
            CheckMusic(game, content, faults);
        } catch (const ContentError& failure) {
            faults.emplace_back(failure.what());
        }
        return fmt::format("{}", fmt::join(faults, "\n"));
    }

    // The source tree, for rules that compare the models with the screens. Its paths are relative
    // to src, so an override is keyed "ui/popups/...".
    FakeContent code;
};

TEST_F(Content, HasNoFault) {
    const std::string faults = Faults();
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST_F(Content, IsAllThereAndAllUsed) {
    std::vector<std::string> faults;
    // Code comes first, then content. Both are passed as IContent, so the compiler would not
    // notice a swap.
    CheckUsage(code, content, faults);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_F(Content, APlantedFaultIsNamedByFilePathAndKind) {
    const std::string world = "models/worlds/world_0.json";
    const std::string upgrade = "/UpgradesSetsByChapter/0/Upgrades/0";
    // Each row plants `value` at the JSON pointer in `file`. `fault` is the expected text after
    // the file's name, beginning with the JSON path.
    const struct {
        std::string file, pointer;
        nlohmann::json value;
        std::string fault;
    } cases[] = {
        {"models/game.json", "/AbsenceTiers/1/Factor", 1, "$.AbsenceTiers[1].Factor: unknown key"},
        {"models/game.json", "/AbsenceTiers/0/AbsenceDurationSec", 1e9, "$.AbsenceTiers: must be in ascending order"},
        {"models/shop.json", "/Boosters/0/Id", "lost", "$.Boosters[0].Id: there is no \"lost_desc\""},
        {"models/shop.json",
         "/GoldOffers/4",
         {{"Id", "prophecy_5"}},
         "$.GoldOffers: ui/popups/shop/buy_gold_popup.qml has room for 4"},
        {"models/shop.json", "/SpecialGoldOffers/0/Id", "lost",
         "$.SpecialGoldOffers[0].Id: there is no \"art/shop/packs/lost.svg\""},
        {"models/game.json", "/BoostersForADRewardsTemplate/AvailableRewardTypes/8", nlohmann::json::object(),
         "$.BoostersForADRewardsTemplate.AvailableRewardTypes: needs a prize for each of the wheel's 8 sectors"},
        {"strings/common.json", "/ok/ru", "", "$.ok.ru: the text is missing"},
        {world, "/WorldId", 20, "$.WorldId: world 20 belongs in world_20.json"},
        {world, "/MusicsByChapter/0", "silence", "$.MusicsByChapter[0]: there is no \"silence\""},
        {world, "/MusicsByChapter/1", "music_lantern_road",
         "$.MusicsByChapter[1]: plays the same music as world 0's chapter 0, heard next to it"},
        {"models/worlds/world_1.json", "/MusicsByChapter/0", "music_river_song",
         "$.MusicsByChapter[0]: plays the same music as world 0's chapter 1, heard next to it"},
        {"models/worlds/world_102.json", "/MusicsByChapter/0", "music_harvest_waltz",
         "$.MusicsByChapter[0]: plays the same music as world 101's chapter 0, heard next to it"},
        {world, upgrade + "/MaxLevel", "many", "$.UpgradesSetsByChapter[0].Upgrades[0].MaxLevel: expected an integer"},
        {world, upgrade + "/Icon", "lost.svg", "$.UpgradesSetsByChapter[0].Upgrades[0].Icon: there is no \"lost.svg\""},
        {"models/cutscenes/world_0.json", "/CutScenes/0/Requirements/ChapterIndex", 99,
         "$.CutScenes[0].Requirements.ChapterIndex: never comes"},
        // Content that the screens would otherwise look up in vain.
        {world, "/LevelViewsByChapter", nlohmann::json::array(),
         "$.LevelViewsByChapter: needs an entry for every chapter"},
        {world, "/ChapterViews", nlohmann::json::array(), "$.ChapterViews: needs an entry for every chapter"},
        {"models/worlds/world_20.json", "/MainWorldIdRequired", 7, "$.MainWorldIdRequired: names no campaign"},
        {"models/cards.json", "/CardBacksByRarity", nlohmann::json::array(),
         "$.CardBacksByRarity: needs an entry for every rarity"},
        {"models/cards.json", "/CardsSetsBaselineModel/CardsExchangeByRarity", nlohmann::json::array(),
         "$.CardsSetsBaselineModel.CardsExchangeByRarity: needs an entry for every rarity"},
        {"models/leaderboards.json", "/_leaderboardTemplates/0/ActorTemplates", nlohmann::json::array(),
         "$._leaderboardTemplates[0]: needs at least one of ActorTemplates"},
        {world, "/GoalsPresets/Presets/1/ItemId", "lost",
         "$.GoalsPresets.Presets[1]: the world has no level 5 of \"lost\""},
    };
    // Each row goes through a full load and check, so a rule is tested together with the path it
    // reports.
    for (const auto& [file, pointer, value, fault] : cases) {
        // Cleared before the read, so each row starts from the real file and carries just its own
        // fault.
        content.overrides.clear();
        auto document = nlohmann::json::parse(*content.Read(file));
        // Assigning through a pointer also creates what is absent: an unknown key is added to its
        // object, and index 4 of a list of four becomes a fifth entry.
        document[nlohmann::json::json_pointer(pointer)] = value;
        content.overrides[file] = document.dump();
        // Looks for a substring, because one planted value may break several rules at once.
        EXPECT_THAT(Faults(), testing::HasSubstr(fmt::format("{}: {}", file, fault)));
    }
}

TEST_F(Content, MusicThatRepeatsWithinMinutesIsRefused) {
    // Each voice has four bars of six eighths, 12 quarter notes in all. At 100 a minute that is 12
    // * 60 / 100 = 7.2 s, the figure expected below.
    content.overrides["sounds/music/music_lantern_road.abc"] =
        "X:1\nM:3/4\nL:1/8\nQ:1/4=100\nK:C\nV:1\n%%MIDI program 8\nG2 c2 e2 | d6 |\nc6 | z6 |\nV:2\nz6 | z6 |\nz6 | "
        "z6 |\n";
    EXPECT_THAT(Faults(), testing::HasSubstr("models/worlds/world_0.json: $.MusicsByChapter[0]: \"music_lantern_road\" "
                                             "repeats after 7.2 s; a chapter's music must last 150 s"));
}

TEST_F(Content, AWheelThatStopsBeforeItHasSpunUpIsRefused) {
    // Reaching 720 at 360 per second takes 2 s, just longer than the 1.9 s before the wheel may
    // begin to stop.
    code.overrides["ui/popups/wheel/watch_ad_for_booster_popup.qml"] =
        "rotationPerSecondMax: 720; rotationAccelerationPerSec: 360; rotationBeforeStartStoppingMinSec: 1.9";
    EXPECT_THAT(Faults(), testing::HasSubstr("the spin is shorter than the spin-up"));
}

TEST_F(Content, APictureThatLinksToAPartItDoesNotDefineIsRefused) {
    // Defines glow-a and links to it, but also links to glow-b, which nothing defines. One picture
    // thus tests both the fault and its absence.
    content.overrides["worlds/0/meadow/landmark.svg"] =
        R"svg(<svg><defs><radialGradient id="glow-a"/></defs><ellipse fill="url(#glow-b)"/><use href="#glow-a"/></svg>)svg";
    EXPECT_THAT(Faults(),
                testing::HasSubstr("worlds/0/meadow/landmark.svg: links to \"#glow-b\", which it does not define"));
    // A link to a part that is defined must not be reported, or the rule would refuse sound
    // pictures.
    EXPECT_THAT(Faults(), testing::Not(testing::HasSubstr("#glow-a")));
}

}  // namespace
}  // namespace tarvelon
