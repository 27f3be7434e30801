#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct SHA256state_st;

/// The few primitives that the game takes from OpenSSL. Bytes travel in `std::string`; a failure throws
/// `std::runtime_error`.
namespace tarvelon::crypto {

enum class Digest { Sha1, Sha256 };

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesBlockSize = 16;

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

/// PBKDF2 with an HMAC over `digest`.
std::string DeriveKey(std::string_view password, std::string_view salt, Digest digest, int iterations,
                      std::size_t size);

/// AES-256 in CBC mode with PKCS #7 padding. `keyAndVector` is the key followed by the initialisation vector.
std::string Encrypt(std::string_view bytes, std::string_view keyAndVector);
std::string Decrypt(std::string_view bytes, std::string_view keyAndVector);

/// A SHA-256 sum of bytes given in parts, ten times as quick as Qt's where the processor has instructions for it, which
/// matters for the bundles that are checked at every start.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(std::string_view bytes);
    /// The sum of all that was added, in lower-case hexadecimal. Ends the sum.
    std::string Hex();

private:
    std::unique_ptr<SHA256state_st> _state;
};

/// Bytes from the system's generator, for secrets. The game's own chance comes from the engine instead.
std::string SecretBytes(std::size_t size);

/// Compares in a time that does not tell where two secrets differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace tarvelon::crypto
