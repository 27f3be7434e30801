/*
 * Answers the engine's ports from memory and from the content folder on disk. Preferences live in
 * two maps, of which Save copies the working one over the flushed one. HTTP requests are recorded
 * first and answered a frame later. Content reads look at the overrides before the disk, and a
 * listing merges both.
 */
#include "support/fake_ports.h"

#include <fstream>
#include <set>

#include "engine/waits.h"

namespace tarvelon {

std::filesystem::path SourceDir() {
    return TARVELON_SOURCE_DIR;
}

std::string FakePreferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void FakePreferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool FakePreferences::Save() {
    if (refusesWrites) {
        return false;
    }
    flushed = values;
    ++saves;
    return true;
}

Task<HttpResponse> FakeHttpClient::Send(HttpRequest request) {
    // Recorded before the wait, so a test can see the request while its answer is still due.
    // `respond` is called after the frame, so a replacement made in between takes effect.
    requests.push_back(request);
    co_await NextFrame();
    co_return respond(request);
}

std::string FakeStrings::Get(std::string_view key) const {
    return Has(key) ? texts.find(key)->second : std::string(key);
}

void FakeStrings::SetSelectedLocale(std::string_view locale) {
    _selected = locale;
    // Raised after the change, so that listeners read the new locale, and raised even when the
    // locale is the same as before.
    SelectedLocaleChanged.Raise();
}

std::optional<std::string> FakeContent::Read(std::string_view path) const {
    if (const auto overridden = overrides.find(path); overridden != overrides.end()) {
        return overridden->second;
    }
    if (!is_regular_file(root / path)) {
        return std::nullopt;
    }
    std::ifstream file(root / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> FakeContent::List(std::string_view folder) const {
    // The set sorts the paths and lists a file once when it is both on disk and overridden.
    std::set<std::string> paths;
    // With an error code, a folder that is absent gives an empty walk instead of an exception, so
    // a folder may exist in `overrides` alone.
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent)) {
        if (entry.is_regular_file()) {
            paths.insert(entry.path().lexically_relative(root));
        }
    }
    for (const auto& [path, text] : overrides) {
        if (path.starts_with(folder)) {
            paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace tarvelon
