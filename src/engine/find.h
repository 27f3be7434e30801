#pragma once

#include <algorithm>
#include <functional>

namespace tarvelon {

/// The first of `items` whose `member` equals `value`, or null.
template <class Items, class Member, class Value>
auto* FindBy(Items& items, Member member, const Value& value) {
    const auto found = std::ranges::find_if(items, [&](auto& item) { return std::invoke(member, item) == value; });
    return found == std::ranges::end(items) ? nullptr : &*found;
}

template <class Items, class Value>
bool Contains(const Items& items, const Value& value) {
    return std::find(std::ranges::begin(items), std::ranges::end(items), value) != std::ranges::end(items);
}

}  // namespace tarvelon
