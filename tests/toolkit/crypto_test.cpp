/*
 * Checks the SHA-256 sum of four texts against known values, feeding each text to the hasher in
 * pieces of several sizes.
 */
#include <gmock/gmock.h>

#include "toolkit/crypto.h"

namespace tarvelon {
namespace {

// The sums of FIPS 180-2, with the bytes given at once, and in parts that cut the 64-byte blocks anywhere.
TEST(Sha256, SumsTheBytesHoweverTheyAreCut) {
    // Must outlive `cases`, which holds a view of it.
    const std::string million(1'000'000, 'a');
    const struct {
        std::string_view bytes;
        std::string sum;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {million, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [bytes, sum] : cases) {
        // One more than the size gives the text in a single piece. Pieces of 1 and 63 bytes drift
        // across the 64-byte blocks, and 65537 is 1024 blocks and one byte over. The empty text
        // never reaches Add, so its sum is that of a fresh hasher.
        for (const std::size_t part : {bytes.size() + 1, std::size_t{1}, std::size_t{63}, std::size_t{65537}}) {
            crypto::Sha256 whole;
            for (std::size_t at = 0; at < bytes.size(); at += part) {
                // `substr` shortens the last piece to what is left.
                whole.Add(bytes.substr(at, part));
            }
            EXPECT_EQ(whole.Hex(), sum) << bytes.size() << " bytes in parts of " << part;
        }
    }
}

}  // namespace
}  // namespace tarvelon
