#pragma once

#include <string>

#include "engine/random.h"

namespace tarvelon {

/// Puts an odd word in place of one value. Unlike changed bytes, that mostly leaves a text that gets past the parser.
inline std::string WithAnOddValue(std::string text, Random& chance) {
    constexpr const char* Words[] = {"null", "-1",   "0",      "2147483647", "-2147483648",  "1e308",
                                     "3e38", "1e11", "-1e308", "\"NaN\"",    "\"Infinity\"", "\"\"",
                                     "[]",   "{}",   "\"",     ",",          "\n",           "\xFF"};
    std::size_t start = chance.Range(0, static_cast<int>(text.size()));
    if (const std::size_t colon = text.find(':', start); colon != std::string::npos && chance.Range(0, 4) > 0) {
        start = colon + 1;
    }
    const std::size_t end = std::min(text.find_first_of(",}", start), text.size());
    return text.replace(start, end - start, Words[chance.Range(0, std::size(Words))]);
}

}  // namespace tarvelon
