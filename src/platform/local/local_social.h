#pragma once

#include "engine/ports/i_content.h"
#include "engine/ports/i_preferences.h"
#include "engine/ports/i_social_service.h"
#include "platform/local/journal.h"

namespace tarvelon {

/// A social network of one: the player. App events go into the journal, invitations and shared links into the outbox.
/// The user's id is kept; a token lives in memory only.
class LocalSocial final : public ISocialService {
public:
    LocalSocial(Journal events, Journal outbox, IPreferences& preferences, const IContent& content)
        : _events(std::move(events)), _outbox(std::move(outbox)), _preferences(preferences), _content(content) {}

    Task<> Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { LogAppEvent("activate_app", {}); }
    void SetAdvertiserTracking(bool enabled) override;
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override;

    Task<bool> LogIn() override;
    void LogOut() override { _access.reset(); }
    const std::optional<SocialAccess>& Access() const override { return _access; }

    Task<SocialReply> Get(std::string path) override;
    Task<SocialReply> SendAppRequest(std::string message) override;
    Task<SocialReply> ShareLink(std::string url, std::string title, std::string description) override;

private:
    Task<> CoverGame();
    Task<SocialReply> Post(std::string kind, EventParameters parameters);
    std::optional<std::string> Resource(std::string_view path) const;

    Journal _events;
    Journal _outbox;
    IPreferences& _preferences;
    const IContent& _content;
    bool _initialized = false;
    std::optional<SocialAccess> _access;
};

}  // namespace tarvelon
