/*
 * Starts the social service, reports events to it and fetches the player's details from it. The
 * start runs in the background, held by State, and pauses game time whenever the service hides the
 * game. Until the service says it is initialised, events are dropped, not queued. Replies in JSON
 * go through Get, which turns an unreadable one into an empty record, so callers handle missing
 * data and not exceptions.
 */
#include "services/social.h"

#include <fmt/ranges.h>

#include "engine/engine.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/ports/i_social_service.h"
#include "services/developer_constants.h"

namespace tarvelon::social {
namespace {

// Lives in a singleton, so the subscription and the running start outlast the call to initialize.
struct State {
    Subscription gameShown;
    TaskScope start;
};

// Serves both requests: the player's own reply is read for first_name, the friends' entries for
// name. The optional keeps a missing first name apart from an empty one.
struct Profile {
    std::optional<std::string> first_name;
    std::string name;
    TARVELON_RECORD(first_name, name)
};

struct Friends {
    std::vector<Profile> data;
    TARVELON_RECORD(data)
};

ISocialService& Service() {
    return engine::Port<ISocialService>();
}

// The path is taken by value, so the coroutine still owns it for the log after the wait.
template <class Reply>
Task<Reply> Get(std::string path) {
    const SocialReply reply = co_await Service().Get(path);
    try {
        co_return FromJson<Reply>(reply.Body);
    } catch (const JsonError&) {
        log::Info("No usable reply to {}: {}", path, reply.Error);
        // A default Reply means no first name for a Profile and an empty list for Friends.
        co_return Reply();
    }
}

// The scale is set outright to 1 or 0; the value it had before is not remembered.
void OnGameShown(bool shown) {
    engine::Loop().SetTimeScale(shown ? 1 : 0);
    log::Info(shown ? "GAME SHOWN+++" : "GAME HIDDEN---");
}

Task<> Start() {
    co_await Service().Initialize();
    if (!is_initialized() && !is_logged_in()) {
        log::Info("The social service failed to initialise");
        co_return;
    }
    Service().ActivateApp();
    log::Info("Social service: initialised {}, logged in {}", is_initialized(), is_logged_in());
}

void LogAppEvent(const std::string& name, const EventParameters& parameters) {
    if (is_initialized()) {
        Service().LogAppEvent(name, parameters);
    }
}

// The outcome is sent as a number, 1.0 for success and 0.0 for failure.
EventParameters Outcome(const std::string& contentId, bool success) {
    return {{"fb_content_id", contentId}, {"fb_success", success ? 1.0 : 0.0}};
}

}  // namespace

void initialize() {
    // A repeated call after a finished start only activates the app again, and makes no second
    // subscription or start.
    if (is_initialized()) {
        Service().ActivateApp();
        return;
    }
    auto& state = engine::Singleton<State>();
    // Subscribed before the start, so a change of visibility during it is already heard.
    state.gameShown = Service().GameShown.Subscribe(OnGameShown);
    state.start.Restart(Start());
}

bool is_initialized() {
    return Service().IsInitialized();
}

bool is_logged_in() {
    return Service().Access().has_value();
}

void set_advertiser_tracking_enabled(bool value) {
    if (is_initialized()) {
        Service().SetAdvertiserTracking(value);
    }
}

void log_completed_tutorial_event(const std::string& contentId, bool success) {
    LogAppEvent("fb_mobile_tutorial_completion", Outcome(contentId, success));
}

void log_achieved_level(const std::string& name) {
    LogAppEvent("fb_mobile_level_achieved", {{"fb_level", name}, {"fb_success", 1.0}, {"fb_num_items", 1.0}});
}

void log_unlocked_achievement_event(const std::string& contentId, bool success) {
    LogAppEvent("fb_mobile_achievement_unlocked", Outcome(contentId, success));
}

// The result depends on this attempt alone. If it is cancelled the answer is empty, even when the
// service still holds access from before and get_user_id would give an id.
Task<std::string> login() {
    const bool completed = co_await Service().LogIn();
    log::Info("Social log-in cancelled: {}", !completed);
    if (const auto& access = Service().Access()) {
        // Logs the id and the permissions only; the token in the same object must stay out of the
        // log.
        log::Info("Social user {}, permissions {}", access->UserId, access->Permissions);
    }
    co_return completed ? get_user_id() : "";
}

void logout() {
    Service().LogOut();
}

std::string get_user_id() {
    // The check comes first because Access is empty when nobody is logged in, and must not be
    // dereferenced then.
    return is_logged_in() ? Service().Access()->UserId : "";
}

std::string get_user_token() {
    return is_logged_in() ? Service().Access()->Token : "";
}

Task<std::optional<std::string>> get_first_name() {
    if (!is_logged_in()) {
        co_return "";
    }
    const Profile profile = co_await Get<Profile>("/me?fields=first_name");
    log::Info("First name: {}", profile.first_name.value_or(""));
    co_return profile.first_name;
}

// Asks the service directly, since the body is a picture and the Get above would try to read it as
// JSON. The error is logged in any case, and the body is handed on as it came.
Task<std::string> load_profile_picture() {
    const SocialReply reply = co_await Service().Get("/me/picture?redirect=true&width=128&height=128");
    log::Info("result.Error: {}", reply.Error);
    co_return reply.Body;
}

Task<> GetFriendsPlayingThisGame() {
    const Friends friends = co_await Get<Friends>("/me/friends");
    for (const Profile& profile : friends.data) {
        log::Info("Friend: {}", profile.name);
    }
}

Task<> invite() {
    const SocialReply reply = co_await Service().SendAppRequest("Come play this great game!");
    log::Info("AppRequest: {}", reply.Body);
}

// The link comes from the developer constants, and the outcome is neither logged nor returned.
Task<> share() {
    co_await Service().ShareLink(developer_constants::instance().share_url, "Play this game!", "This is cool game!");
}

}  // namespace tarvelon::social
