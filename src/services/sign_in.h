#pragma once

#include <string>

#include "engine/task.h"

/// The game's way to the sign-in service. An operation that fails logs why and gives false.
namespace tarvelon::sign_in {

bool is_signed_in();
bool is_signed_in_with_email();

// Empty when nobody is signed in.
std::string get_display_name();
std::string get_user_email();
std::string get_user_id();

Task<bool> sign_up_with_email_and_password(std::string email, std::string password);
Task<bool> sign_in_with_email_and_password(std::string email, std::string password);
Task<bool> sign_in_as_anonymously();
void sign_out();
Task<bool> reset_password(std::string email);
Task<bool> delete_user_account();

}  // namespace tarvelon::sign_in
