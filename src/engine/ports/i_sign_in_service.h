#pragma once

#include <optional>
#include <string>

#include "engine/interface.h"
#include "engine/task.h"

namespace tarvelon {

struct SignedInUser {
    std::string UserId;
    /// Empty for an anonymous user.
    std::string Email;
    std::string DisplayName;
};

/// Player accounts. An operation that fails throws, with a message that never holds the password.
class ISignInService : public Interface {
public:
    virtual const std::optional<SignedInUser>& CurrentUser() const = 0;

    virtual Task<> SignUp(std::string email, std::string password) = 0;
    virtual Task<> SignIn(std::string email, std::string password) = 0;
    virtual Task<> SignInAnonymously() = 0;
    virtual void SignOut() = 0;
    virtual Task<> SendPasswordReset(std::string email) = 0;
    virtual Task<> DeleteCurrentUser() = 0;
};

}  // namespace tarvelon
