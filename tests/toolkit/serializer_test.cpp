/*
 * Checks that records survive a trip through XML and JSON files, plain or encrypted, and that
 * failed writes and damaged cipher text are refused. The fixture sets the cipher's password and
 * salt before each test and provides a sample record and a scratch folder. Round trips are
 * compared through the JSON text of both records, and the cipher is compared with the output of
 * the openssl command, so its format is pinned from outside.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>

#include "support/scratch_folder.h"
#include "support/test_engine.h"
#include "toolkit/encryption_helper.h"
#include "toolkit/serializer_xml.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Glad };

struct Lamp {
    int Wicks = 0;
    TARVELON_RECORD(Wicks)
};

struct Road {
    std::string Name;
    double Length = 0;
    bool Lit = false;
    Mood Air = Mood::Calm;
    std::vector<Lamp> Lamps;
    std::shared_ptr<Lamp> Spare;
    TARVELON_RECORD(Name, Length, Lit, Air, Lamps, Spare)
};

struct Serializer : testing::Test, TestEngine {
    Serializer() { encryption_helper::configure({"abc123", "thirteen byte"}); }

    // The name holds markup characters, quotes and Cyrillic letters to test escaping and encoding,
    // and 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
    const Road road{"<Дорога & \"Weg\">", 0.1, true, Mood::Glad, {{1}, {2}}, std::make_shared<Lamp>(Lamp{3})};
    ScratchFolder folder;
    // Built from the folder, which therefore has to be declared first.
    const std::string file = folder / "road";
};

TEST_F(Serializer, ARecordComesBackFromEveryKindOfFile) {
    for (const bool optimized : {false, true}) {
        for (const bool encrypted : {false, true}) {
            ASSERT_TRUE(serializer::to_file(road, file, optimized, encrypted));
            EXPECT_EQ(ToJson(serializer::from_file<Road>(file, encrypted)), ToJson(road));
            serializer::to_file_json(road, file, optimized, encrypted);
            EXPECT_EQ(ToJson(serializer::from_file_json<Road>(file, encrypted)), ToJson(road));
            // Line breaks appear only in the readable, unencrypted form.
            EXPECT_EQ(ReadFile(file).find('\n') == std::string::npos, optimized || encrypted);
        }
    }
    EXPECT_THAT(serializer::to_string_xml(road, true), HasSubstr("<Air>Glad</Air><Lamps><Lamp><Wicks>1</Wicks>"));
    // A copy that merely shared the pointer would compare equal here; a clone owns a lamp of its
    // own.
    EXPECT_NE(ObjectCopier::Clone(road).Spare, road.Spare);
}

TEST_F(Serializer, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    WriteFile(file, "old");
    // XML 1.0 does not allow this control character, so the failure comes while the text is being
    // made, before the file is touched.
    EXPECT_FALSE(serializer::to_file(Road{"\x01"}, file, true, false));
    // The new text is written under a longer name beside the old one, for which this name leaves no room.
    const std::string longest = folder / std::string(NAME_MAX, 'r');
    WriteFile(longest, "old");
    EXPECT_FALSE(serializer::to_file(road, longest, true, false));
    // The JSON writer throws where the XML one returns false, and it adds no entry to the errors
    // checked below.
    EXPECT_THROW(serializer::to_file_json(road, longest, true, false), std::system_error);

    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(ReadFile(longest), "old");
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("to_string_xml exception: "), HasSubstr("to_file, write file exception: ")));
}

TEST_F(Serializer, TheCipherAgreesWithTheOpensslCommand) {
    const std::string clear = "Молитва 🕯 and a text longer than one block";
    WriteFile(folder / "clear", clear);
    // The 48 derived bytes are 96 hex digits: the first 64 are the 32-byte key and the remaining
    // 32 the 16-byte IV. The text is turned into UTF-16LE before it is enciphered, so encrypt has
    // to do the same to match.
    const std::string script = "cd " + folder.Path().string() + R"sh( &&
        key=$(openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:abc123 -kdfopt 'salt:thirteen byte' \
              -kdfopt iter:1000 PBKDF2 | tr -d ':\n') &&
        iconv -f UTF-8 -t UTF-16LE clear |
        openssl enc -aes-256-cbc -a -A -K $(echo $key | cut -c1-64) -iv $(echo $key | cut -c65-) | tr -d '\n' >cipher)sh";
    ASSERT_EQ(std::system(script.c_str()), 0);
    std::string cipher = ReadFile(folder / "cipher");

    EXPECT_EQ(encryption_helper::encrypt(clear), cipher);
    // Makes sure that there is a plus to replace; otherwise the next step would show nothing.
    // Decrypt has to read a space as a plus.
    ASSERT_THAT(cipher, HasSubstr("+"));
    std::ranges::replace(cipher, '+', ' ');
    EXPECT_EQ(encryption_helper::decrypt(cipher), clear);
    EXPECT_EQ(encryption_helper::decrypt(encryption_helper::encrypt("")), "");
}

TEST_F(Serializer, DamagedCipherTextIsRefused) {
    const std::string cipher = encryption_helper::encrypt("secret");
    // The 12 bytes of "secret" in UTF-16 are padded to one block of 16, which is 24 base64
    // characters. Without the first 4, 13 bytes remain, which is no whole block.
    for (const std::string& damaged : {std::string("not base64!"), cipher.substr(4), cipher + "-"}) {
        EXPECT_THROW(encryption_helper::decrypt(damaged), std::runtime_error) << damaged;
    }
    // Here the cipher text is intact and only the password differs. Key and IV follow from the
    // password and the salt, so the outcome is the same on every run.
    encryption_helper::configure({"xyz789", "thirteen byte"});
    EXPECT_THROW(encryption_helper::decrypt(cipher), std::runtime_error);
}

}  // namespace
}  // namespace tarvelon
