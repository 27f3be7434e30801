/*
 * Keeps two tables of texts, the registered defaults and the values fetched from the server, and
 * turns an entry into a typed value each time it is asked for. Every getter goes through Get with
 * a parser for its type, and a text that does not parse counts as absent, so the search moves on
 * to the next source. Getters work before the fetch has ended, but they can change their answer
 * once it has.
 */
#include "services/remote_config.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/numbers.h"

namespace tarvelon::remote_config {
namespace {

constexpr std::chrono::milliseconds FetchTimeout(3000);

struct State {
    RemoteValues defaults;
    RemoteValues fetched;
    bool ready = false;
};

// Takes these four spellings exactly, so "True" is no value at all. Nothing and false must stay
// apart, since only nothing lets the search go on.
std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") {
        return true;
    }
    return text == "false" || text == "0" ? std::optional(false) : std::nullopt;
}

// Infinity and not-a-number are turned down even when they parse, so neither table can bring them
// into a calculation.
std::optional<double> ParseFinite(std::string_view text) {
    const auto number = ParseNumber<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

template <class T, class Parser>
T Get(const std::string& key, std::optional<T> fallback, Parser parse) {
    const auto find = [&](const RemoteValues& values) -> std::optional<T> {
        const auto entry = values.find(key);
        return entry == values.end() ? std::nullopt : parse(entry->second);
    };
    const State& state = engine::Singleton<State>();
    // Read from the outside in: server, caller, registered default, empty value. If the server
    // sent "yes" for a bool, the caller gave nothing and the default is "1", the answer is true.
    return find(state.fetched).value_or(fallback.value_or(find(state.defaults).value_or(T())));
}

}  // namespace

Task<> yield_initialize(RemoteValues defaults) {
    // Stored before the wait, so a getter called during the fetch already finds the defaults.
    engine::Singleton<State>().defaults = std::move(defaults);
    const std::optional<RemoteValues> fetched = co_await engine::Port<IRemoteConfigService>().Fetch(FetchTimeout);
    auto& state = engine::Singleton<State>();
    // A failed fetch also clears what an earlier one brought. Ready is set in either case, so it
    // means that the fetch has ended, not that it succeeded.
    state.fetched = fetched.value_or(RemoteValues());
    state.ready = true;
}

bool is_ready() {
    return engine::Singleton<State>().ready;
}

bool get_bool_value(const std::string& key, std::optional<bool> fallback) {
    return Get(key, fallback, ParseBool);
}

std::int64_t get_long_value(const std::string& key, std::optional<std::int64_t> fallback) {
    return Get(key, fallback, ParseNumber<std::int64_t>);
}

double get_double_value(const std::string& key, std::optional<double> fallback) {
    return Get(key, fallback, ParseFinite);
}

std::string get_string_value(const std::string& key, std::optional<std::string> fallback) {
    // Every text parses, so an empty string from the server is a value and wins over the fallback.
    return Get(key, std::move(fallback), [](const std::string& text) { return std::optional(text); });
}

// The present value goes in as the fallback. It comes before the registered default, which is
// therefore never used here, and without a usable server value it is written back unchanged.
void override_value(const std::string& key, bool& value) {
    value = get_bool_value(key, value);
}

void override_value(const std::string& key, std::int64_t& value) {
    value = get_long_value(key, value);
}

void override_value(const std::string& key, double& value) {
    value = get_double_value(key, value);
}

void override_value(const std::string& key, std::string& value) {
    value = get_string_value(key, value);
}

}  // namespace tarvelon::remote_config
