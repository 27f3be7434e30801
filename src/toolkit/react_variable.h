#pragma once

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/json.h"
#include "toolkit/stream.h"

namespace tarvelon {

/// A value that tells its subscribers of every change, and of nothing else. It is stored as {"data": value}.
template <class T>
class react_variable {
public:
    react_variable() = default;
    explicit react_variable(T initial_value) : m_data(std::move(initial_value)) {}

    const T& data() const { return m_data; }
    void set_data(T value) {
        if (!holds(value)) {
            m_data = value;
            m_on_changed.send(value);
        }
    }

    /// Also calls `on_changed_callback` now, with the present value.
    void subscribe(subscriptions& owner, typename stream<T>::handler on_changed_callback) const {
        on_changed_callback(T(m_data));
        m_on_changed.subscribe(owner, std::move(on_changed_callback));
    }

    template <class Visitor>
    void VisitMembers(Visitor& visit) {
        visit("data", m_data);
    }

private:
    bool holds(const T& value) const {
        if constexpr (std::is_floating_point_v<T>) {
            return m_data == value || (std::isnan(m_data) && std::isnan(value));
        } else if constexpr (detail::IsA<T, std::shared_ptr>) {
            return m_data && m_data == value;
        } else {
            return m_data == value;
        }
    }

    T m_data{};
    stream<T> m_on_changed;
};

/// A switch. Toggling is always a change, so it always notifies.
class toggle_react_variable : public react_variable<bool> {
public:
    using react_variable::react_variable;

    void toggle() { set_data(!data()); }
};

/// A change is another list, not other content in the same one.
template <class T>
using list_react_variable = react_variable<std::shared_ptr<std::vector<T>>>;

/// The same, with its value called `list`.
template <class T>
class list_react_variable2 : private list_react_variable<T> {
    using base = list_react_variable<T>;

public:
    using base::base;
    using base::subscribe;

    const auto& list() const { return this->data(); }
    void set_list(std::shared_ptr<std::vector<T>> value) { this->set_data(std::move(value)); }
};

}  // namespace tarvelon
