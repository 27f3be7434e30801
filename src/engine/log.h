#pragma once

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <string_view>

#include "engine/event.h"

/// The game's log. One argument is written as it stands; with more, the first is a format string.
namespace tarvelon::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Raised for every line. Tests and the driver count errors here.
const Event<Level, std::string_view>& Written();

/// Also writes to `path`, which is rotated so that it stays small. False when the file cannot be opened.
bool OpenFile(const std::filesystem::path& path);
void CloseFile();

inline void Info(std::string_view message) {
    Write(Level::Info, message);
}

inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

inline void Error(std::string_view message) {
    Write(Level::Error, message);
}

inline void Exception(const std::exception& failure) {
    Error(failure.what());
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

}  // namespace tarvelon::log
