#include "toolkit/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace tarvelon::crypto {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}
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
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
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

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> decoder(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    Require(decoder != nullptr, "Cannot create a Base64 decoder");
    EVP_DecodeInit(decoder.get());
    std::string bytes(text.size(), '\0');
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
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "The system has no random bytes to give");
    return bytes;
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tarvelon::crypto
