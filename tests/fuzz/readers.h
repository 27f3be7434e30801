#pragma once

#include <span>
#include <string_view>

namespace tarvelon {

/// Something that reads text from outside the game. `read` hands it any bytes at all, uses what it made of them as
/// the game would, and throws when a promise is broken. Its samples are in corpus/<name>/.
struct Reader {
    std::string_view name;
    void (*read)(std::string_view text);
};

std::span<const Reader> Readers();

}  // namespace tarvelon
