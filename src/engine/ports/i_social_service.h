#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/interface.h"
#include "engine/ports/i_analytics_service.h"
#include "engine/task.h"

namespace tarvelon {

/// What a logged-in player has granted. The token is a secret: it is never logged or stored.
struct SocialAccess {
    std::string UserId;
    std::string Token;
    std::vector<std::string> Permissions;
};

struct SocialReply {
    /// JSON text, or the bytes of a picture.
    std::string Body;
    /// Empty on success.
    std::string Error;
};

/// A social network: app events, log-in, the player's profile, invitations and shared links.
class ISocialService : public Interface {
public:
    virtual Task<> Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;

    /// False when the player cancelled.
    virtual Task<bool> LogIn() = 0;
    virtual void LogOut() = 0;
    virtual const std::optional<SocialAccess>& Access() const = 0;

    virtual Task<SocialReply> Get(std::string path) = 0;
    virtual Task<SocialReply> SendAppRequest(std::string message) = 0;
    virtual Task<SocialReply> ShareLink(std::string url, std::string title, std::string description) = 0;

    /// False when the service's own screens cover the game, true when they leave.
    Event<bool> GameShown;
};

}  // namespace tarvelon
