#pragma once

#include <optional>
#include <string>

#include "engine/task.h"

/// The game's way to the social service. The access token is never logged.
namespace tarvelon::social {

/// Returns at once. From then on game time stops while the service's screens cover the game.
void initialize();
bool is_initialized();
bool is_logged_in();

// These do nothing before the service is initialised.
void set_advertiser_tracking_enabled(bool value);
void log_completed_tutorial_event(const std::string& contentId, bool success);
void log_achieved_level(const std::string& name);
void log_unlocked_achievement_event(const std::string& contentId, bool success);

/// The user's id; empty when the log-in was cancelled or refused.
Task<std::string> login();
void logout();
std::string get_user_id();
std::string get_user_token();

/// Empty when nobody is logged in; nothing when the reply has no name.
Task<std::optional<std::string>> get_first_name();
/// The picture's bytes.
Task<std::string> load_profile_picture();
/// Only logs them.
Task<> GetFriendsPlayingThisGame();
Task<> invite();
Task<> share();

}  // namespace tarvelon::social
