/*
 * Delivers remote values as a flat map from names to text. Without an address it lays the
 * overrides from the settings over the shipped file; with one, the server's reply is the only
 * source. A failed request or unreadable JSON gives no values at all, and a warning in the log.
 */
#include "platform/local/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/log.h"

namespace tarvelon {
namespace {

void AddMember(const JsonReader& member, RemoteValues& values) {
    if (!member.IsNull()) {
        // A string loses its quotes and other values keep their JSON form: "on" gives on, 3 gives
        // 3. A null is skipped, so in a later object it leaves the earlier value in place.
        values[std::string(member.Name())] = member.IsString() ? member.String() : member.Node().dump();
    }
}

/// The members of all the objects; a later one wins.
std::optional<RemoteValues> Merge(std::initializer_list<std::string_view> objects) {
    RemoteValues values;
    try {
        for (const std::string_view object : objects) {
            JsonReader::Parse(object, JsonRules::Lenient, [&](const JsonReader& root) {
                root.ForEachMember([&](const JsonReader& member) { AddMember(member, values); });
            });
        }
    } catch (const JsonError& failure) {
        log::Warning("Cannot read the remote configuration: {}", failure.what());
        // One unreadable object discards the members already read from the others.
        return std::nullopt;
    }
    return values;
}

}  // namespace

Task<std::optional<RemoteValues>> LocalRemoteConfig::Fetch(std::chrono::milliseconds timeout) {
    if (_url.empty()) {
        const std::string shipped = _content.Read("services/remote_config.json").value_or("{}");
        // The overrides come second because the later object wins.
        co_return Merge({shipped, _overrides.text});
    }
    const HttpRequest request{.url = _url, .timeoutSeconds = ToSeconds(timeout)};
    const HttpResponse response = co_await _network.Send(request);
    if (!response.Succeeded()) {
        log::Warning("Cannot fetch the remote configuration: {}", response.error);
        co_return std::nullopt;
    }
    co_return Merge({response.body});
}

}  // namespace tarvelon
