/*
 * Looks up texts by key through the strings port, fills numbered placeholders in one left-to-right
 * pass, and trims blanks by narrowing a view.
 */
#include "engine/text.h"

#include "engine/engine.h"
#include "engine/numbers.h"
#include "engine/ports/i_strings.h"

namespace tarvelon {

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> values) {
    std::string filled;
    while (!pattern.empty()) {
        const auto close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        // For "{12}", `close` is 3, so the two characters between the braces are parsed.
        const auto index =
            close == std::string_view::npos ? std::nullopt : ParseNumber<std::size_t>(pattern.substr(1, close - 1));
        if (index && *index < values.size()) {
            // The value itself is not scanned again, so a "{1}" inside it stays.
            filled += values[*index];
            pattern.remove_prefix(close + 1);
        } else {
            filled += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return filled;
}

std::string Localize(std::string_view key) {
    return engine::Port<IStrings>().Get(key);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(Blanks);
    // For text that is all blanks, `first` is npos, and `substr` would throw.
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace tarvelon
