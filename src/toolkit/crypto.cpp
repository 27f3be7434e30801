/*
 * Wraps OpenSSL calls in functions that take and return byte strings. Require turns a failed call
 * into an exception; In, Out and Size adapt the strings to OpenSSL's pointer and int arguments.
 * Encrypt and Decrypt share RunCipher, which takes key and vector as one string of 48 bytes. A
 * Sha256 object is used in order: Add as often as needed, then Hex once.
 */
#include "toolkit/crypto.h"

// For SHA256_Init and its kin; see `Sha256`.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace tarvelon::crypto {
namespace {

// OpenSSL reads and writes bytes as unsigned char.
// NOLINTBEGIN(*-reinterpret-cast)

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
// OpenSSL writes through this pointer without knowing the string's size, so the string must
// already have its full length.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
// NOLINTEND(*-reinterpret-cast)
int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* fault) {
    if (!succeeded) {
        throw std::runtime_error(fault);
    }
}

std::string RunCipher(std::string_view bytes, std::string_view keyAndVector, bool encrypt) {
    Require(keyAndVector.size() == AesKeySize + AesBlockSize, "The cipher key has the wrong size");
    // The deleter frees the context also when a Require below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block more than the input is enough: 20 bytes become 32,
    // and 16 bytes also become 32.
    std::string result(bytes.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The steps are joined with &&, so the first failure, a null context included, skips the rest.
    // The final step writes behind the `body` bytes already there. On decryption it also checks
    // the padding, and an input that is empty or no whole number of blocks fails there.
    Require(cipher &&
                EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(keyAndVector),
                                  In(keyAndVector) + AesKeySize, encrypt) &&
                EVP_CipherUpdate(cipher.get(), Out(result), &body, In(bytes), Size(bytes)) &&
                EVP_CipherFinal_ex(cipher.get(), Out(result) + body, &tail),
            "The cipher text is damaged, or was made with another key");
    result.resize(body + tail);
    return result;
}

}  // namespace

// OpenSSL's digests by name start its provider machinery, two megabytes of resident memory for a single sum. The
// functions of old call the same code for the processor's instructions directly.
Sha256::Sha256() : _state(std::make_unique<SHA256_CTX>()) {
    Require(SHA256_Init(_state.get()), "Cannot start a SHA-256 sum");
}

// Defined here, where SHA256_CTX is complete: the header only declares the struct, and
// `std::unique_ptr` cannot delete an incomplete type.
Sha256::~Sha256() = default;

void Sha256::Add(std::string_view bytes) {
    Require(SHA256_Update(_state.get(), bytes.data(), bytes.size()), "Cannot add to a SHA-256 sum");
}

std::string Sha256::Hex() {
    std::string sum(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256_Final(Out(sum), _state.get()), "Cannot end a SHA-256 sum");
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    // The byte is unsigned so that values from 0x80 on do not become negative indexes. 0xA7 gives
    // a and then 7.
    for (const unsigned char byte : sum) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // Three bytes become four characters, rounded up, plus one for the zero that EVP_EncodeBlock
    // writes at the end. Five bytes need 8 + 1; the call returns 8, and the resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    Require(decoder != nullptr, "Cannot create a Base64 decoder");
    EVP_DecodeInit(decoder.get());
    // Four characters give at most three bytes, so the text's own length is room enough.
    std::string bytes(text.size(), '\0');
    // An empty text skips the update, leaves both counts at 0 and gives an empty result. A text
    // that ends within a group of four characters, such as QQ without its padding, is refused by
    // the final step.
    int body = 0;
    int tail = 0;
    // OpenSSL takes a dash for the end of the text and would silently drop the rest.
    Require(text.find('-') == std::string_view::npos &&
                (text.empty() || EVP_DecodeUpdate(decoder.get(), Out(bytes), &body, In(text), Size(text)) >= 0) &&
                EVP_DecodeFinal(decoder.get(), Out(bytes) + body, &tail) == 1,
            "The text is not Base64");
    bytes.resize(body + tail);
    return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, Digest digest, int iterations,
                      std::size_t size) {
    std::string key(size, '\0');
    // The same password, salt, digest, iterations and size give the same key, so all five must be
    // known wherever a key has to be made again.
    Require(PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), iterations,
                              digest == Digest::Sha1 ? EVP_sha1() : EVP_sha256(), Size(key), Out(key)),
            "Cannot derive a key");
    return key;
}

std::string Encrypt(std::string_view bytes, std::string_view keyAndVector) {
    return RunCipher(bytes, keyAndVector, true);
}

std::string Decrypt(std::string_view bytes, std::string_view keyAndVector) {
    return RunCipher(bytes, keyAndVector, false);
}

std::string SecretBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // Compared with 1 because RAND_bytes can also return -1, which would count as true.
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "The system has no random bytes to give");
    return bytes;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes are compared first, since CRYPTO_memcmp reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tarvelon::crypto
