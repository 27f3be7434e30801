#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace tarvelon {

/// The first of `items` whose `key` equals `value`, or null.
template <class Items, class Key, class Value>
auto* FindBy(Items& items, Key key, const Value& value) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return std::invoke(key, item) == value; });
    return found == std::end(items) ? nullptr : &*found;
}

template <class Items, class Value>
bool Contains(const Items& items, const Value& value) {
    return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

/// The item at `index`, or null when there is none.
template <class Items>
auto* ItemAt(Items& items, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace tarvelon
