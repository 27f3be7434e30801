/*
 * Both directions run through one whole-string `iconv` conversion; the public functions merely
 * pick the encoding names.
 */
#include "toolkit/utf16.h"

#include <iconv.h>

#include <stdexcept>

namespace tarvelon::utf16 {
namespace {

std::string Convert(std::string input, const char* from, const char* to) {
    // Twice the input is room enough either way: one ASCII byte becomes two in UTF-16, and two
    // bytes of UTF-16 become at most three in UTF-8.
    std::string output(input.size() * 2, '\0');
    char* read = input.data();
    char* write = output.data();
    std::size_t unread = input.size();
    std::size_t room = output.size();
    iconv_t converter = iconv_open(to, from);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the failure value that iconv_open is documented to return
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw std::range_error(std::string("There is no converter from ") + from + " to " + to);
    }
    const std::size_t converted = iconv(converter, &read, &unread, &write, &room);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1) || unread > 0) {
        throw std::range_error(std::string("The text is not ") + from);
    }
    // `iconv` lowers `room` by what it writes. "é" has 2 bytes, gets 4, uses 2 and leaves 2, so
    // the result is cut to 2.
    output.resize(output.size() - room);
    return output;
}

}  // namespace

std::string Encode(std::string_view utf8) {
    return Convert(std::string(utf8), "UTF-8", "UTF-16LE");
}

std::string Decode(std::string_view bytes, ByteOrder order) {
    return Convert(std::string(bytes), order == ByteOrder::Little ? "UTF-16LE" : "UTF-16BE", "UTF-8");
}

}  // namespace tarvelon::utf16
