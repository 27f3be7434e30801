/*
 * Does the file work beneath the JSON and XML templates. Writing encrypts on request and then
 * replaces the file; reading normalises the bytes to UTF-8 first and decrypts after that, so both
 * sides must use the same encryption flag.
 */
#include "toolkit/serializer.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "toolkit/encryption_helper.h"
#include "toolkit/file_replacement.h"
#include "toolkit/utf16.h"

namespace tarvelon::serializer {
namespace {

constexpr int Indent = 2;

std::string AsUtf8(const std::string& bytes) {
    // The mark itself is cut off in all three cases, since a parser or the decryption would
    // otherwise meet it as content.
    if (bytes.starts_with("\xFF\xFE")) {
        return utf16::Decode(bytes.substr(2), utf16::ByteOrder::Little);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return utf16::Decode(bytes.substr(2), utf16::ByteOrder::Big);
    }
    return bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
}

}  // namespace

std::string indented_json(const std::string& text) {
    return Json::parse(text).dump(Indent);
}

void write_file(const std::string& file_name, const std::string& text, bool use_encryption) {
    FileReplacement file(file_name, FileReplacement::Durability::Record);
    // `Commit` runs only after a successful `Write`, so a partly written text never takes the old
    // file's place.
    if (!file.Write(use_encryption ? encryption_helper::encrypt(text) : text) || !file.Commit()) {
        throw std::system_error(std::make_error_code(std::errc::io_error),
                                "Cannot write " + file_name + ": " + file.Error());
    }
}

std::string read_file(const std::string& file_name, bool use_encryption) {
    std::ifstream file(file_name, std::ios::binary);
    if (!file) {
        throw std::system_error(errno, std::generic_category(), "Cannot read " + file_name);
    }
    const std::string text = AsUtf8({std::istreambuf_iterator<char>(file), {}});
    return use_encryption ? encryption_helper::decrypt(text) : text;
}

}  // namespace tarvelon::serializer
