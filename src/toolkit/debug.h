#pragma once

#include "engine/log.h"

/// The older layer's face of the log. A message is anything that has a text form.
namespace tarvelon::debug {

void log(const auto& message) {
    tarvelon::log::Info("{}", message);
}
void bright_log(const auto& message) {
    log(message);
}
void green_log(const auto& message) {
    tarvelon::log::Info("<color=#00FF00>{}</color>", message);
}
void yellow_log(const auto& message) {
    tarvelon::log::Info("<color=#FFFF00>{}</color>", message);
}
void warning(const auto& message) {
    tarvelon::log::Warning("{}", message);
}
void error(const auto& message) {
    tarvelon::log::Error("{}", message);
}

}  // namespace tarvelon::debug
