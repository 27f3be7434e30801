/*
 * Cuts a list of member names apart, one name per call, shortening the caller's view as it goes.
 */
#include "engine/record.h"

#include "engine/text.h"

namespace tarvelon::detail {

std::string_view TakeName(std::string_view& names) {
    const auto comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    // "CurrentGold()" gives "CurrentGold"; without a parenthesis the whole name stays.
    return name.substr(0, name.find('('));
}

}  // namespace tarvelon::detail
