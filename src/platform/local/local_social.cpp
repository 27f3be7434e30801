/*
 * Answers social network calls from the device itself. App events go to one journal, while
 * requests and shared links go to the outbox. Logging in, requests and sharing first pass through
 * `CoverGame`, which reports the game as hidden for a frame, as a dialog in front of it would.
 * `Get` needs a login and serves a few fixed paths.
 */
#include "platform/local/local_social.h"

#include "engine/saved_record.h"
#include "engine/waits.h"
#include "toolkit/guid.h"

namespace tarvelon {
namespace {

constexpr std::string_view Service = "social";
constexpr std::string_view UserIdKey = "SocialUserId";

}  // namespace

Task<> LocalSocial::Initialize() {
    co_await NextFrame();
    _initialized = true;
}

void LocalSocial::SetAdvertiserTracking(bool enabled) {
    LogAppEvent("advertiser_tracking", {{"enabled", enabled ? 1.0 : 0.0}});
}

void LocalSocial::LogAppEvent(const std::string& name, const EventParameters& parameters) {
    _events.Append(Service, name, parameters);
}

Task<bool> LocalSocial::LogIn() {
    co_await CoverGame();
    // The id is made once and reused, so a player who logs out and in again is the same user; the
    // token is new at each login.
    if (_preferences.GetString(UserIdKey).empty()) {
        SaveText(_preferences, UserIdKey, NewGuid());
    }
    _access = SocialAccess{_preferences.GetString(UserIdKey), NewGuid(), {"public_profile"}};
    co_return true;
}

Task<SocialReply> LocalSocial::Get(std::string path) {
    co_await NextFrame();
    SocialReply reply;
    if (!_access) {
        reply.Error = "Nobody is logged in";
    } else if (const auto body = Resource(path)) {
        reply.Body = *body;
    } else {
        reply.Error = "There is nothing at " + path;
    }
    co_return reply;
}

Task<SocialReply> LocalSocial::SendAppRequest(std::string message) {
    // Hands on the task of `Post` as its own, so the request is written when that task gets past
    // the covered frame.
    return Post("app_request", {{"message", message}});
}

Task<SocialReply> LocalSocial::ShareLink(std::string url, std::string title, std::string description) {
    return Post("shared_link", {{"url", url}, {"title", title}, {"description", description}});
}

Task<> LocalSocial::CoverGame() {
    // Each false is followed by a true a frame later, so a listener that pauses the game on the
    // first can resume on the second.
    GameShown.Raise(false);
    co_await NextFrame();
    GameShown.Raise(true);
}

Task<SocialReply> LocalSocial::Post(std::string kind, EventParameters parameters) {
    co_await CoverGame();
    _outbox.Append(Service, kind, parameters);
    SocialReply reply;
    reply.Body = R"({"queued":true})";
    co_return reply;
}

std::optional<std::string> LocalSocial::Resource(std::string_view path) const {
    // Drops the query: "/me/picture?type=large" becomes "/me/picture". Without a "?" the whole
    // path is kept.
    path = path.substr(0, path.find('?'));
    if (path == "/me") {
        return R"({"first_name":"Pilgrim"})";
    }
    if (path == "/me/friends") {
        return R"({"data":[]})";
    }
    return path == "/me/picture" ? _content.Read("art/icons/lantern.svg") : std::nullopt;
}

}  // namespace tarvelon
