#pragma once

#include <string_view>
#include <type_traits>

/// Declares a record's stored members, once, in their stored order; reading, writing and copying all come from it.
/// A member listed as a call, `CurrentGold()`, is written for information and ignored on reading.
///
///     struct Purchase {
///         std::string Id;
///         int TimesBought = 0;
///         TARVELON_RECORD(Id, TimesBought)
///     };
#define TARVELON_RECORD(...)                                              \
    template <class Visitor>                                              \
    void VisitMembers(Visitor& visit) {                                   \
        ::tarvelon::detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

/// The same for a record that extends `Base`. Its own members come first.
#define TARVELON_DERIVED_RECORD(Base, ...)                                \
    template <class Visitor>                                              \
    void VisitMembers(Visitor& visit) {                                   \
        ::tarvelon::detail::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
        Base::VisitMembers(visit);                                        \
    }

namespace tarvelon {
namespace detail {

/// Takes the first name off a list like "Id, Level, Total()".
std::string_view TakeName(std::string_view& names);

template <class Visitor, class... Members>
void VisitNamed(Visitor& visit, std::string_view names, Members&&... members) {
    (visit(TakeName(names), static_cast<Members&&>(members)), ...);
}

struct IgnoreMember {
    void operator()(std::string_view, auto&&) const {}
};

}  // namespace detail

template <class T>
concept Record = requires(T& record, detail::IgnoreMember& visit) {
    record.VisitMembers(visit);
};

/// Calls `visit(name, value)` for every member that is written.
template <Record T, class Visitor>
void ForEachWrittenMember(const T& record, Visitor visit) {
    auto asConstant = [&](std::string_view name, const auto& value) { visit(name, value); };
    // NOLINTNEXTLINE(*-const-cast): one VisitMembers serves reading and writing, and this visitor only reads
    const_cast<T&>(record).VisitMembers(asConstant);
}

/// Calls `visit(name, member)` for every member that is read.
template <Record T, class Visitor>
void ForEachReadMember(T& record, Visitor visit) {
    auto ifAssignable = [&]<class Member>([[maybe_unused]] std::string_view name, [[maybe_unused]] Member&& member) {
        if constexpr (std::is_lvalue_reference_v<Member> && !std::is_const_v<std::remove_reference_t<Member>>) {
            visit(name, member);
        }
    };
    record.VisitMembers(ifAssignable);
}

}  // namespace tarvelon
