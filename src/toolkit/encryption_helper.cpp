#include "toolkit/encryption_helper.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "toolkit/crypto.h"
#include "toolkit/utf16.h"

namespace tarvelon::encryption_helper {
namespace {

constexpr int Iterations = 1000;

std::string KeyAndVector() {
    const auto& [passPhrase, salt] = engine::Singleton<settings>();
    if (passPhrase.empty()) {
        throw std::runtime_error("No pass phrase is configured");
    }
    return crypto::DeriveKey(passPhrase, salt, crypto::Digest::Sha1, Iterations,
                             crypto::AesKeySize + crypto::AesBlockSize);
}

}  // namespace

void configure(settings secrets) {
    engine::Singleton<settings>() = std::move(secrets);
}

std::string encrypt(std::string_view clearText) {
    return crypto::ToBase64(crypto::Encrypt(utf16::Encode(clearText), KeyAndVector()));
}

std::string decrypt(std::string cipherText) {
    std::ranges::replace(cipherText, ' ', '+');
    return utf16::Decode(crypto::Decrypt(crypto::FromBase64(cipherText), KeyAndVector()));
}

}  // namespace tarvelon::encryption_helper
