/*
 * Copies the members listed in TARVELON_RECORD out as remote defaults and later reads them back,
 * with the member name as the key.
 */
#include "services/config.h"

#include <fmt/format.h>

#include "services/remote_config.h"

namespace tarvelon {

void config::add_defaults(RemoteValues& defaults) const {
    ForEachWrittenMember(*this,
                         [&](std::string_view key, auto value) { defaults.emplace(key, fmt::to_string(value)); });
}

void config::initialize() {
    ForEachReadMember(
        *this, [](std::string_view key, auto& value) { remote_config::override_value(std::string(key), value); });
    // Set before the send, so that a listener which uses call_when_initialized runs its action at
    // once.
    m_initialized = true;
    on_initialized.send();
}

void config::call_when_initialized(subscriptions& owner, const std::function<void()>& action) const {
    if (!action) {
        return;
    }
    m_initialized ? action() : on_initialized.subscribe(owner, action);
}

}  // namespace tarvelon
