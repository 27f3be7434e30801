/*
 * Turns what happens in the game into attribution events, each a token with named text parameters.
 * The public functions list the parameters, the `Text` overloads turn the values into strings, and
 * `Send` leaves out the absent ones before it passes the event to the service. Some calls send
 * several events: unlocking a chapter also completes the one before it and may send a token from
 * `Campaigns`. The `update_` functions send no event but set global parameters through
 * `SetGlobals`. Nothing is remembered between calls, so a repeated call sends its events again.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/engine.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "services/context.h"
#include "services/mmp.h"

namespace tarvelon::mmp {
namespace {

// Scrolls, boosters and cards each use one token for both gaining and spending; the `get_spent`
// parameter tells the two apart.
constexpr auto ChapterToken = "wq41bg";
constexpr auto WorldToken = "wq42bh";
constexpr auto TutorialToken = "wq43bi";
constexpr auto CutsceneToken = "wq44bj";
constexpr auto UpgradesProgressToken = "wq45bk";
constexpr auto GoalsToken = "wq46bl";
constexpr auto CollectionRewardToken = "wq47bm";
constexpr auto HolinessToken = "wq48bn";
constexpr auto FirstHolinessToken = "wq49bo";
constexpr auto ScrollsToken = "wq50bp";
constexpr auto BoostersToken = "wq51bq";
constexpr auto AdWatchedToken = "wq52br";
constexpr auto ShieldToken = "wq56bv";
constexpr auto TimedEventToken = "wq57bw";
constexpr auto TimedEventRewardToken = "wq58bx";
constexpr auto CardsToken = "wq59by";

// The tokens that belong to one campaign world, sent in addition to the general chapter and world
// events.
struct CampaignTokens {
    std::string finished;
    // The chapter that the first entry of `chapterUnlocked` stands for; entry i belongs to chapter
    // `firstChapter` + i.
    int firstChapter;
    std::vector<std::string> chapterUnlocked;
};

// Keyed by world id. World 0 has tokens for chapters 1 to 8, world 20 for chapters 0 to 9 and
// world 21 for chapters 0 to 8. The order of the tokens matters, since a token is found by its
// position.
const std::map<int, CampaignTokens> Campaigns = {
    {0, {"wq53bs", 1, {"wq14af", "wq15ag", "wq16ah", "wq17ai", "wq18aj", "wq19ak", "wq20al", "wq21am"}}},
    {20,
     {"wq54bt",
      0,
      {"wq31aw", "wq32ax", "wq33ay", "wq34az", "wq35ba", "wq36bb", "wq37bc", "wq38bd", "wq39be", "wq40bf"}}},
    {21, {"wq55bu", 0, {"wq22an", "wq23ao", "wq24ap", "wq25aq", "wq26ar", "wq27as", "wq28at", "wq29au", "wq30av"}}},
};

std::string Text(std::string text) {
    return text;
}
// A bool ends up here by promotion, so flags are sent as "1" or "0".
std::string Text(int number) {
    return fmt::to_string(number);
}

// A value without a name is sent as its number.
template <class Enum>
std::enable_if_t<std::is_enum_v<Enum>, std::string> Text(Enum value) {
    return EnumName(value).empty() ? Text(static_cast<int>(value)) : std::string(EnumName(value));
}

// Preferred over the template for world types, which are sent in lower case: `Campaign` becomes
// "campaign". The explicit `Text<WorldType>` inside picks the template; a plain `Text(type)` would
// call this overload again without end.
std::string Text(WorldType type) {
    std::string name = Text<WorldType>(type);
    // The letter is taken as unsigned because `tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

/// Halves go to the even neighbour.
std::string WholePercent(float percent) {
    // With the default rounding mode 2.5 gives "2" and 3.5 gives "4". Adding 0.0 turns a negative
    // zero into a plain one, so that -0.3 is sent as "0" and not as "-0".
    return fmt::format("{:.0f}", std::nearbyint(double{percent}) + 0.0);
}

/// A parameter whose value is absent is not sent.
struct Parameter {
    Parameter(const char* name, optional_text value) : name(name), value(std::move(value)) {}
    // Takes every value that is not already an `optional_text`. For an optional both constructors
    // match equally well, and the one that is no template wins, so an absent value stays absent.
    Parameter(const char* name, const auto& value) : name(name), value(Text(value)) {}

    const char* name;
    optional_text value;
};

optional_text OnlyIf(bool condition, std::string text) {
    return condition ? optional_text(text) : std::nullopt;
}

// Parameters reach the event in the order in which the caller lists them.
void Send(std::string token, std::initializer_list<Parameter> parameters = {}) {
    AttributionEvent event{std::move(token)};
    for (const auto& [name, value] : parameters) {
        if (value) {
            event.Parameters.emplace_back(name, *value);
        }
    }
    engine::Port<IAttributionService>().TrackEvent(event);
}

// Each value is read without a check, so an absent one must not be passed here. The callers pass
// plain strings, numbers and flags, which `Text` turns into a present value.
void SetGlobals(std::initializer_list<Parameter> parameters) {
    for (const auto& [name, value] : parameters) {
        engine::Port<IAttributionService>().SetGlobalParameter(name, *value);
    }
}

// The first fragment found in the id decides, so the order counts: "pack" is also part of
// "meme_pack" and "holy_water_pack" and has to stay behind them. An id such as "big_pack" falls
// through to "special_gold_offers"; an id without any fragment gives no action.
optional_text ActionOfOffer(const std::string& offerId) {
    constexpr std::pair<const char*, const char*> Rules[] = {{"prophecy", "gold_offers"},
                                                             {"no_ads", "no_ads_pass"},
                                                             {"meme_pack", "special_offers"},
                                                             {"holy_water_pack", "special_offers"},
                                                             {"pack", "special_gold_offers"}};
    for (const auto& [fragment, action] : Rules) {
        if (offerId.find(fragment) != std::string::npos) {
            return action;
        }
    }
    return std::nullopt;
}

void RewardedWatched(const std::string& placement, bool hasNoAdsPass) {
    ad_watched(placement, hasNoAdsPass, ad_type::rewarded);
}

}  // namespace

void update_session_ab_test(const std::string& name, const std::string& group) {
    // Empty names are replaced before they are joined: test "price" with group "b" gives the
    // `ab_cfg` "price_b", and two empty names give "none_none".
    const std::string sentName = name.empty() ? "none" : name;
    const std::string sentGroup = group.empty() ? "none" : group;
    SetGlobals({{"ab_name", sentName}, {"ab_group", sentGroup}, {"ab_cfg", sentName + "_" + sentGroup}});
    log::Info("MMP: ab_name: {}, ab_group: {}", sentName, sentGroup);
}

void update_ads_availability(bool enable_int_ads) {
    SetGlobals({{"is_int", enable_int_ads}});
}

void update_global_params(int campaignWorldId, int campaignChapter, float campaignFillPercent) {
    // With attribution switched off in the config, the global parameters stay as they were.
    if (context::current().m_config.use_attribution) {
        SetGlobals({{"g_campaign", campaignWorldId},
                    {"g_chapter", campaignChapter},
                    {"g_upgrade", WholePercent(campaignFillPercent)}});
    }
}

void update_global_shields(const std::string& shield0Id, const std::string& shield1Id, const std::string& shield2Id) {
    if (context::current().m_config.use_attribution) {
        SetGlobals({{"g_s0", shield0Id}, {"g_s1", shield1Id}, {"g_s2", shield2Id}});
    }
}

void chapter(int chapterId, int worldId, WorldType worldType, TutorialAction action) {
    Send(ChapterToken,
         {{"chapter_id", chapterId}, {"world_id", worldId}, {"world_type", worldType}, {"status", action}});
}

// Reports the previous chapter as complete, then this one as started, then the campaign's own
// token if there is one. Chapter 3 of world 0 completes 2, starts 3 and sends the entry at 3 - 1 =
// 2, "wq16ah".
void on_chapter_unlocked(int worldId, int chapterId) {
    // Chapter 0 has no chapter before it to complete.
    if (chapterId > 0) {
        chapter(chapterId - 1, worldId, WorldType::Campaign, TutorialAction::complete);
    }
    chapter(chapterId, worldId, WorldType::Campaign, TutorialAction::start);
    if (const auto campaign = Campaigns.find(worldId); campaign != Campaigns.end()) {
        const auto& [finished, firstChapter, tokens] = campaign->second;
        // Both bounds are needed: chapter 0 of world 0 would give index -1, and chapter 9 gives 8,
        // one past the last of its eight tokens. `ssize` keeps the comparison signed.
        if (chapterId >= firstChapter && chapterId - firstChapter < std::ssize(tokens)) {
            Send(tokens[chapterId - firstChapter]);
        }
    }
}

void world(int worldId, WorldType worldType, TutorialAction action) {
    Send(WorldToken, {{"world_id", worldId}, {"world_type", worldType}, {"status", action}});
}

void on_extra_level_unlocked(int worldId) {
    world(worldId, WorldType::Extra, TutorialAction::start);
}

void on_main_world_finished(int worldId) {
    world(worldId, WorldType::Campaign, TutorialAction::complete);
    // A world outside the table sends just the general event above.
    if (const auto campaign = Campaigns.find(worldId); campaign != Campaigns.end()) {
        Send(campaign->second.finished);
    }
}

void tutorial(const std::string& tutorialId, TutorialAction action) {
    Send(TutorialToken, {{"name", tutorialId}, {"status", action}});
}

void cutscenes(const std::string& cutsceneId, TutorialAction action) {
    Send(CutsceneToken, {{"name", cutsceneId}, {"status", action}});
}

void upgrades_progress(int worldId, int chapterId, WorldType worldType, float fillPercent) {
    // The fill is rounded to a whole percent, so 66.5 is sent as "66".
    Send(UpgradesProgressToken, {{"chapter_id", chapterId},
                                 {"world_id", worldId},
                                 {"world_type", worldType},
                                 {"upgrade_fill", WholePercent(fillPercent)}});
}

void goals(Goal goal, int worldId, WorldType worldType, TutorialAction action) {
    Send(GoalsToken, {{"goal_type", goal}, {"status", action}, {"world_id", worldId}, {"world_type", worldType}});
}

void collectables_reward_gather(const std::string& collectableId, int total_amount, int worldId, WorldType worldType) {
    // Id and amount travel as one value: "dove" with 25 becomes "dove_25".
    Send(CollectionRewardToken, {{"collectable_id", fmt::format("{}_{}", collectableId, total_amount)},
                                 {"world_id", worldId},
                                 {"world_type", worldType}});
}

void holiness_level_up(int holinessLevel, int worldId) {
    Send(HolinessToken, {{"holiness_level", holinessLevel}, {"world_id", worldId}});
    // Level 1 in world 0 sends a second event with a token of its own and no parameters.
    if (worldId == 0 && holinessLevel == 1) {
        Send(FirstHolinessToken);
    }
}

void add_scrolls(const std::string& placement, const std::string& objectId, int deltaValue, int currentValue,
                 const optional_text& action) {
    // The caller's action comes first. Without one it is derived from the object id, and if no
    // rule fits, `action_name` is left out.
    Send(ScrollsToken, {{"get_spent", "get"},
                        {"action_group", placement},
                        {"object_name", objectId},
                        {"scrolls_delta", deltaValue},
                        {"scrolls_balance", currentValue},
                        {"action_name", action ? action : ActionOfOffer(objectId)}});
}

void spend_scrolls(const std::string& placement, const std::string& objectId, int deltaValue, int currentValue,
                   int detailsLevel, const optional_text& actionName) {
    // Unlike a gain, a missing action is not derived from the object here. Details level 0 is
    // still sent, as "0". The delta keeps the sign that the caller gave it.
    Send(ScrollsToken, {{"get_spent", "spent"},
                        {"action_group", placement},
                        {"object_name", objectId},
                        {"scrolls_delta", deltaValue},
                        {"scrolls_balance", currentValue},
                        {"detail", OnlyIf(detailsLevel >= 0, Text(detailsLevel))},
                        {"action_name", actionName}});
}

void add_boosters(const std::string& boosterId, const std::string& placement, const std::string& objectId,
                  int deltaValue, int currentValue, const optional_text& actionName) {
    // An empty object id leaves `object_name` out. Without an action, the placement "inapp" gives
    // "special_offer", and any other placement sends no `action_name`.
    Send(BoostersToken, {{"get_spent", "get"},
                         {"booster_id", boosterId},
                         {"action_group", placement},
                         {"object_name", OnlyIf(!objectId.empty(), objectId)},
                         {"boosters_delta", deltaValue},
                         {"balance", currentValue},
                         {"action_name", actionName ? actionName : OnlyIf(placement == "inapp", "special_offer")}});
}

// One call stands for one booster used, hence the fixed delta of 1.
void use_booster(const std::string& boosterId, int currentValue) {
    Send(BoostersToken, {{"get_spent", "spent"},
                         {"booster_id", boosterId},
                         {"action_group", "use"},
                         {"object_name", "use"},
                         {"boosters_delta", 1},
                         {"balance_balance", currentValue}});
}

void on_shield_gained(const std::string& shieldId, int worldId) {
    // The world id is what goes out as `object_name`.
    Send(ShieldToken, {{"action_group", "event"}, {"object_name", worldId}, {"shield", shieldId}});
}

void on_event_enter(int worldId) {
    Send(TimedEventToken, {{"stage", "open"}, {"world_id", worldId}});
}

// Shares its token with `on_event_enter`; `stage` separates the two, and place and score go only
// with the finish.
void on_event_finished(int eventWorldId, int place, int score) {
    Send(TimedEventToken, {{"stage", "finish"}, {"world_id", eventWorldId}, {"leaderboard", place}, {"score", score}});
}

void on_event_reward_unlocked(int eventWorldId, int rewardNum, int currentPlace, int currentScore) {
    Send(TimedEventRewardToken, {{"reward_num", rewardNum},
                                 {"world_id", eventWorldId},
                                 {"leaderboard", currentPlace},
                                 {"score", currentScore}});
}

void on_card_gained(const std::string& cardId, CardRarity rarity, bool isFirst, int count) {
    // Only the first copy of a card is reported by its id; later copies are all sent as "any
    // card".
    Send(CardsToken, {{"get_spent", "get"},
                      {"is_first", isFirst},
                      {"card_id", isFirst ? cardId : "any card"},
                      {"rarity", rarity},
                      {"count", count}});
}

// Sends the same five parameters as a gain, with fixed values for the two that mean nothing for
// spent duplicates.
void on_cards_duplicates_spent(CardRarity rarity, int count) {
    Send(CardsToken,
         {{"get_spent", "spent"}, {"is_first", false}, {"rarity", rarity}, {"count", count}, {"card_id", "any card"}});
}

void ad_watched(const std::string& placement, bool hasNoAdsPass, ad_type type) {
    Send(AdWatchedToken, {{"placement", placement}, {"no_ads", hasNoAdsPass}, {"adv_type", type}});
}

// Passed on unchanged, by a service call of its own and without a token.
void ad_revenue(const AdRevenue& revenue) {
    engine::Port<IAttributionService>().TrackAdRevenue(revenue);
}

void on_ad_watched_for_booster(const std::string& boosterId, bool hasNoAdsPass) {
    // The booster's id serves as the placement.
    RewardedWatched(boosterId, hasNoAdsPass);
}

// The reports know these two placements with a Cyrillic first letter.
void on_ad_watched_for_x2_income(bool hasNoAdsPass) {
    // The escape takes exactly four hex digits, so the 2 after 0445 is already text. A Latin x
    // would look the same but make a different placement.
    RewardedWatched("\u04452 income", hasNoAdsPass);
}
void on_ad_watched_for_x2_tap(bool hasNoAdsPass) {
    RewardedWatched("\u04452 tap", hasNoAdsPass);
}

void on_ad_watched_for_prayers(bool hasNoAdsPass) {
    RewardedWatched("prayers", hasNoAdsPass);
}
void on_ad_watched_for_gold(bool hasNoAdsPass) {
    RewardedWatched("gold", hasNoAdsPass);
}
void on_ad_watched_for_fortune_wheel(bool hasNoAdsPass) {
    RewardedWatched("fortune wheel", hasNoAdsPass);
}
void on_ad_watched_for_2x_angel_guardian_prayers(bool hasNoAdsPass) {
    RewardedWatched("2x angel guardian prayers", hasNoAdsPass);
}
void on_ad_watched_for_heavenly_prayer(bool hasNoAdsPass) {
    RewardedWatched("heavenly prayer", hasNoAdsPass);
}
void on_ad_watched_for_2x_collect_prayers(bool hasNoAdsPass) {
    // The placement is not worded like the function's name; changing the text would start a new
    // placement in the reports.
    RewardedWatched("welcome back", hasNoAdsPass);
}
void on_ad_watched_for_2x_collect_present(bool hasNoAdsPass) {
    RewardedWatched("2x gift", hasNoAdsPass);
}
// The upgrade's id and level are not sent, and the pass is always reported as absent.
void on_ad_watched_for_upgrade_speed_up(const std::string&, int) {
    RewardedWatched("upgrade", false);
}
void on_ad_watched_for_episode_speed_up() {
    RewardedWatched("episode", false);
}

}  // namespace tarvelon::mmp
