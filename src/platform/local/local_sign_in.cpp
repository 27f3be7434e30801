/*
 * Keeps a directory of accounts, and the id of the one signed in, as a single record in the
 * preferences. Signing up, signing in and deleting each build a changed copy of the directory and
 * hand it to `Commit`, which saves it before memory takes it over. `RefreshUser` then derives
 * `_user` from the directory, so the two agree. The tasks wait a frame before they look at the
 * directory, and a refusal reaches the caller as an exception from the task.
 */
#include "platform/local/local_sign_in.h"

#include <stdexcept>

#include "engine/lookup.h"
#include "engine/saved_record.h"
#include "engine/waits.h"
#include "toolkit/crypto.h"
#include "toolkit/guid.h"

namespace tarvelon {
namespace {

constexpr std::string_view DirectoryKey = "LocalAccounts";
constexpr std::size_t ShortestPassword = 6;
constexpr std::size_t SaltSize = 16;
constexpr std::size_t HashSize = 32;
// This, the digest and `HashSize` must stay as they are for saved accounts: a hash made with other
// values no longer matches the saved one.
constexpr int HashIterations = 600'000;

std::string Hash(const std::string& password, const std::string& salt) {
    return crypto::ToBase64(crypto::DeriveKey(password, salt, crypto::Digest::Sha256, HashIterations, HashSize));
}

void RefuseUnless(bool allowed, const char* reason) {
    if (!allowed) {
        throw std::runtime_error(reason);
    }
}

}  // namespace

LocalSignIn::LocalSignIn(Journal outbox, IPreferences& preferences)
    : _outbox(std::move(outbox)),
      _preferences(preferences),
      _directory(LoadRecord<Directory>(preferences, DirectoryKey).value_or(Directory())) {
    RefreshUser();
}

Task<> LocalSignIn::SignUp(std::string email, std::string password) {
    co_await NextFrame();
    RefuseUnless(email.find('@') != std::string::npos, "That is not an e-mail address");
    RefuseUnless(password.size() >= ShortestPassword, "The password is too short");
    // The cheap checks come first, so a refused request does not pay for the slow hash.
    RefuseUnless(!FindAccount(email), "The address already has an account");
    // The salt is used in its Base64 form, both in the record and as input to the hash, so
    // `SignIn` can pass the saved text on unchanged.
    const std::string salt = crypto::ToBase64(crypto::SecretBytes(SaltSize));
    AddAndEnter({NewGuid(), email, salt, Hash(password, salt)});
}

Task<> LocalSignIn::SignIn(std::string email, std::string password) {
    co_await NextFrame();
    const Account* account = FindAccount(email);
    // An unknown address and a wrong password give the same message. The test for null must come
    // first, as the hash needs the account's salt.
    RefuseUnless(account && crypto::SameSecret(Hash(password, account->Salt), account->PasswordHash),
                 "The address or the password is wrong");
    // `account` points into `_directory`, so the copy is built here, before `Commit` replaces the
    // directory.
    Commit({_directory.Accounts, account->UserId});
}

Task<> LocalSignIn::SignInAnonymously() {
    co_await NextFrame();
    // Someone already signed in anonymously keeps that account; a user with an address moves to a
    // new anonymous one.
    if (!_user || !_user->Email.empty()) {
        AddAndEnter({NewGuid()});
    }
}

void LocalSignIn::SignOut() {
    _directory.CurrentUserId.clear();
    SaveRecord(_preferences, DirectoryKey, _directory);
    RefreshUser();
}

Task<> LocalSignIn::SendPasswordReset(std::string email) {
    co_await NextFrame();
    RefuseUnless(FindAccount(email), "The address has no account");
    _outbox.Append("sign_in", "password_reset", {{"to", email}});
}

Task<> LocalSignIn::DeleteCurrentUser() {
    co_await NextFrame();
    RefuseUnless(_user.has_value(), "Nobody is signed in");
    // Only the accounts are copied. The current id stays empty, so the commit also signs the user
    // out.
    Directory changed{_directory.Accounts};
    std::erase_if(changed.Accounts, [this](const Account& account) { return account.UserId == _user->UserId; });
    Commit(std::move(changed));
}

const LocalSignIn::Account* LocalSignIn::FindAccount(const std::string& email) const {
    // Anonymous accounts have an empty address, so searching for one would find the first of them.
    return email.empty() ? nullptr : FindBy(_directory.Accounts, &Account::Email, email);
}

void LocalSignIn::AddAndEnter(Account account) {
    // The id is copied here, before the next line moves the account away.
    Directory changed{_directory.Accounts, account.UserId};
    changed.Accounts.push_back(std::move(account));
    Commit(std::move(changed));
}

void LocalSignIn::Commit(Directory changed) {
    if (!SaveRecord(_preferences, DirectoryKey, changed)) {
        // The store keeps a refused change for its next flush.
        _preferences.SetString(DirectoryKey, ToJson(_directory));
        throw std::runtime_error("The accounts cannot be saved");
    }
    _directory = std::move(changed);
    RefreshUser();
}

void LocalSignIn::RefreshUser() {
    _user.reset();
    if (const Account* account = FindBy(_directory.Accounts, &Account::UserId, _directory.CurrentUserId)) {
        _user = SignedInUser{account->UserId, account->Email, account->Email.substr(0, account->Email.find('@'))};
    }
}

}  // namespace tarvelon
