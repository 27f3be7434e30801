#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ports/i_remote_config_service.h"

/// Settings that can change without a new build, fetched once at boot.
///
/// A getter gives the server's value when it sent one of that type; else the caller's default when there is one; else
/// the registered default; else the type's empty value.
namespace tarvelon::remote_config {

/// Always ends, within the time-out of the fetch. A failed fetch leaves the defaults in force.
Task<> yield_initialize(RemoteValues defaults);
bool is_ready();

bool get_bool_value(const std::string& key, std::optional<bool> fallback = {});
std::int64_t get_long_value(const std::string& key, std::optional<std::int64_t> fallback = {});
double get_double_value(const std::string& key, std::optional<double> fallback = {});
std::string get_string_value(const std::string& key, std::optional<std::string> fallback = {});

/// Replaces `value` with the server's, when it sent one.
void override_value(const std::string& key, bool& value);
void override_value(const std::string& key, std::int64_t& value);
void override_value(const std::string& key, double& value);
void override_value(const std::string& key, std::string& value);

}  // namespace tarvelon::remote_config
