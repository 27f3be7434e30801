#pragma once

#include <vector>

#include "engine/ports/i_preferences.h"
#include "engine/ports/i_sign_in_service.h"
#include "engine/record.h"
#include "platform/local/journal.h"

namespace tarvelon {

/// Accounts in the preference store. A password is kept only as a salted hash. There is no mail server, so a request
/// for a password reset goes no further than the outbox.
class LocalSignIn final : public ISignInService {
public:
    LocalSignIn(Journal outbox, IPreferences& preferences);

    const std::optional<SignedInUser>& CurrentUser() const override { return _user; }
    Task<> SignUp(std::string email, std::string password) override;
    Task<> SignIn(std::string email, std::string password) override;
    Task<> SignInAnonymously() override;
    void SignOut() override;
    Task<> SendPasswordReset(std::string email) override;
    Task<> DeleteCurrentUser() override;

private:
    struct Account {
        std::string UserId;
        std::string Email;
        std::string Salt;
        std::string PasswordHash;
        TARVELON_RECORD(UserId, Email, Salt, PasswordHash)
    };

    struct Directory {
        std::vector<Account> Accounts;
        std::string CurrentUserId;
        TARVELON_RECORD(Accounts, CurrentUserId)
    };

    const Account* FindAccount(const std::string& email) const;
    void AddAndEnter(Account account);
    /// Throws, with nothing changed, when the store refuses.
    void Commit(Directory changed);
    void RefreshUser();

    Journal _outbox;
    IPreferences& _preferences;
    Directory _directory;
    std::optional<SignedInUser> _user;
};

}  // namespace tarvelon
