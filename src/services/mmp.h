#pragma once

#include <optional>
#include <string>

#include "engine/ports/i_attribution_service.h"
#include "services/game_terms.h"

/// The game's one way to the install-attribution service: where this install came from, the parameters that go with
/// every event, and one operation for each event that marketing follows. Nothing here fails for the caller.
namespace tarvelon::mmp {

enum class TutorialAction { start, complete };

/// A text that may be absent, which is not the same as empty.
using optional_text = std::optional<std::string>;

void start_initialize();
/// Lets go of the events that the service held back during the app's first run.
void finish_initialize();
bool is_initialized();

void attribution_changed_callback(const std::optional<Attribution>& attribution_data);
bool has_attribution();
/// "unknown" without an attribution.
std::string get_network_name();
std::string get_campaign_name();
std::string get_referrer_campaign_name(const std::string& install_referrer);

// Events that are sent once an install.
void register_one_time_upgrades_event(const std::string& event_id, int world_id, int chapter_id,
                                      int all_upgrade_levels);
bool has_one_time_event_sent(const std::string& event_id);
bool has_upgrades_events(int world_id, int chapter_id, int upgrades_level);
bool send_upgrades_events(int world_id, int chapter_id, int upgrades_level);

// Parameters of every later event.
void update_session_ab_test(const std::string& name, const std::string& group);
void update_ads_availability(bool enable_int_ads);
void update_global_params(int campaignWorldId, int campaignChapter, float campaignFillPercent);
void update_global_shields(const std::string& shield0Id, const std::string& shield1Id, const std::string& shield2Id);

// Progress.
void chapter(int chapterId, int worldId, WorldType worldType, TutorialAction action);
void on_chapter_unlocked(int worldId, int chapterId);
void world(int worldId, WorldType worldType, TutorialAction action);
void on_extra_level_unlocked(int worldId);
void on_main_world_finished(int worldId);
void tutorial(const std::string& tutorialId, TutorialAction action);
void cutscenes(const std::string& cutsceneId, TutorialAction action);
void upgrades_progress(int worldId, int chapterId, WorldType worldType, float fillPercent);
void goals(Goal goal, int worldId, WorldType worldType, TutorialAction action);
void collectables_reward_gather(const std::string& collectableId, int total_amount, int worldId, WorldType worldType);
void holiness_level_up(int holinessLevel, int worldId);
/// Single upgrades are not followed.
inline void upgrade_progress(const std::string&, int, int, WorldType, float) {}

// Gold, which marketing calls scrolls, and boosters.
void add_scrolls(const std::string& placement, const std::string& objectId, int deltaValue, int currentValue,
                 const optional_text& action = {});
/// A negative `detailsLevel` is left out.
void spend_scrolls(const std::string& placement, const std::string& objectId, int deltaValue, int currentValue,
                   int detailsLevel = -1, const optional_text& actionName = {});
void add_boosters(const std::string& boosterId, const std::string& placement, const std::string& objectId,
                  int deltaValue, int currentValue, const optional_text& actionName = {});
void use_booster(const std::string& boosterId, int currentValue);

// Shields, timed events and cards.
void on_shield_gained(const std::string& shieldId, int worldId);
void on_event_enter(int worldId);
void on_event_finished(int eventWorldId, int place, int score);
void on_event_reward_unlocked(int eventWorldId, int rewardNum, int currentPlace, int currentScore);
void on_card_gained(const std::string& cardId, CardRarity rarity, bool isFirst, int count);
void on_cards_duplicates_spent(CardRarity rarity, int count);

// Advertisements.
void ad_watched(const std::string& placement, bool hasNoAdsPass, ad_type type);
void ad_revenue(const AdRevenue& revenue);
void on_ad_watched_for_booster(const std::string& boosterId, bool hasNoAdsPass);
void on_ad_watched_for_x2_income(bool hasNoAdsPass);
void on_ad_watched_for_x2_tap(bool hasNoAdsPass);
void on_ad_watched_for_prayers(bool hasNoAdsPass);
void on_ad_watched_for_gold(bool hasNoAdsPass);
void on_ad_watched_for_fortune_wheel(bool hasNoAdsPass);
void on_ad_watched_for_2x_angel_guardian_prayers(bool hasNoAdsPass);
void on_ad_watched_for_heavenly_prayer(bool hasNoAdsPass);
void on_ad_watched_for_2x_collect_prayers(bool hasNoAdsPass);
void on_ad_watched_for_2x_collect_present(bool hasNoAdsPass);
void on_ad_watched_for_upgrade_speed_up(const std::string& upgradeId, int upgradeLevel);
void on_ad_watched_for_episode_speed_up();
/// The operations above already say what an advertisement was watched for.
inline void on_rewarded_ad_watched() {}

}  // namespace tarvelon::mmp
