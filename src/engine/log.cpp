/*
 * Sends each line first to a rotating file, if one is open, and then to the handlers of an event.
 * Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace tarvelon::log {
namespace {

constexpr std::size_t BytesPerFile = 1 << 20;
// With the current file that makes three, about 3 MiB in all.
constexpr std::size_t OlderFilesKept = 2;

// The log is the process's, so that a line can be written before any engine exists and after the last.
// NOLINTBEGIN(*-avoid-non-const-global-variables)
std::unique_ptr<spdlog::logger> file;
Event<Level, std::string_view> written;
// NOLINTEND(*-avoid-non-const-global-variables)

spdlog::level::level_enum ToFileLevel(Level level) {
    // Indexed by Level, so the order must match its enumerators.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
    if (file) {
        file->log(ToFileLevel(level), message);
    }
    written.Raise(level, message);
}

const Event<Level, std::string_view>& Written() {
    return written;
}

bool OpenFile(const std::filesystem::path& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, BytesPerFile, OlderFilesKept);
        // Reached only when the sink has opened, so after a failure an earlier file stays in use.
        file = std::make_unique<spdlog::logger>("tarvelon", std::move(sink));
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
    file->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // Info lines may wait in the buffer until a warning, an error or the closing of the file.
    file->flush_on(spdlog::level::warn);
    return true;
}

void CloseFile() {
    file.reset();
}

}  // namespace tarvelon::log
