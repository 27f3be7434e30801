/*
 * Passes account requests to the sign-in service and turns their outcome into a bool. Each
 * operation goes through Attempt, which waits for it, logs the result and keeps its exceptions
 * from the caller. Nothing about the user is stored here: every question asks the service again,
 * so the answers follow a sign-in or sign-out at once.
 */
#include "services/sign_in.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ports/i_sign_in_service.h"
#include "engine/text.h"

namespace tarvelon::sign_in {
namespace {

ISignInService& Service() {
    return engine::Port<ISignInService>();
}

// With nobody signed in this is a default user, which is how the three getters come to give empty
// texts without a check of their own.
SignedInUser User() {
    return Service().CurrentUser().value_or(SignedInUser());
}

/// `success` may name the user: {0} is the display name and {1} the id.
Task<bool> Attempt(const char* name, Task<> operation, const char* success) {
    try {
        co_await operation;
    } catch (const std::exception& failure) {
        log::Error("{} failed: {}", name, failure.what());
        co_return false;
    }
    // The user is read only after the operation has ended, so the message names the account that
    // is now signed in.
    log::Info(Fill(success, get_display_name(), get_user_id()));
    co_return true;
}

}  // namespace

bool is_signed_in() {
    return Service().CurrentUser().has_value();
}
// Goes by the address alone, so a signed-in user without one gives false.
bool is_signed_in_with_email() {
    return !get_user_email().empty();
}
std::string get_display_name() {
    return User().DisplayName;
}
std::string get_user_email() {
    return User().Email;
}
std::string get_user_id() {
    return User().UserId;
}

Task<bool> sign_up_with_email_and_password(std::string email, std::string password) {
    return Attempt(__func__, Service().SignUp(std::move(email), std::move(password)),
                   "User created successfully: {0} ({1})");
}

Task<bool> sign_in_with_email_and_password(std::string email, std::string password) {
    return Attempt(__func__, Service().SignIn(std::move(email), std::move(password)),
                   "User signed in successfully: {0} ({1})");
}

// The message uses only {1}, the id, and leaves out the display name.
Task<bool> sign_in_as_anonymously() {
    return Attempt(__func__, Service().SignInAnonymously(), "User signed in anonymously: {1}");
}

// With nobody signed in, neither the service is called nor the message logged.
void sign_out() {
    if (is_signed_in()) {
        Service().SignOut();
        log::Info("user signed out!");
    }
}

Task<bool> reset_password(std::string email) {
    return Attempt(__func__, Service().SendPasswordReset(std::move(email)), "Password reset email sent successfully.");
}

Task<bool> delete_user_account() {
    // Gives false without asking the service, so there is no log entry in this case.
    if (!is_signed_in()) {
        co_return false;
    }
    co_return co_await Attempt("delete_user_account", Service().DeleteCurrentUser(), "User deleted successfully.");
}

}  // namespace tarvelon::sign_in
