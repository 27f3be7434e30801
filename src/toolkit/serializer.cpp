#include "toolkit/serializer.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "toolkit/encryption_helper.h"
#include "toolkit/utf16.h"

namespace tarvelon::serializer {
namespace {

constexpr int Indent = 2;

bool WriteDurably(const std::string& path, const std::string& bytes) {
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

std::string AsUtf8(const std::string& bytes) {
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
    const std::string draft = file_name + ".new";
    if (!WriteDurably(draft, use_encryption ? encryption_helper::encrypt(text) : text) ||
        std::rename(draft.c_str(), file_name.c_str()) != 0) {
        const int fault = errno;
        unlink(draft.c_str());
        throw std::system_error(fault, std::generic_category(), "Cannot write " + file_name);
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
