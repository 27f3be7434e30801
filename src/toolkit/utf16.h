#pragma once

#include <string>
#include <string_view>

/// Between the game's UTF-8 and UTF-16 bytes without a byte-order mark. Ill-formed text, and a system without the
/// converter, throw `std::range_error`.
namespace tarvelon::utf16 {

enum class ByteOrder { Little, Big };

std::string Encode(std::string_view utf8);
std::string Decode(std::string_view bytes, ByteOrder order = ByteOrder::Little);

}  // namespace tarvelon::utf16
