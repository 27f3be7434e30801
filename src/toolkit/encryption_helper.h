#pragma once

#include <string>
#include <string_view>

/// Hides a text from a casual reader: AES-256-CBC over its UTF-16 bytes, in Base64. Key and vector both come from the
/// settings, so equal texts give equal cipher texts. A failure throws `std::runtime_error`.
namespace tarvelon::encryption_helper {

/// Secrets of the configuration. Nothing can be encrypted until they are given.
struct settings {
    std::string pass_phrase;
    std::string salt;
};

void configure(settings secrets);

std::string encrypt(std::string_view clearText);
/// Also takes a text whose plus signs became spaces on the way.
std::string decrypt(std::string cipherText);

}  // namespace tarvelon::encryption_helper
