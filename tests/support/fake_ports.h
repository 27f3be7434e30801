/*
 * Replaces preferences, device, network, texts and content with objects that a test controls. Most
 * of their state is public: a test sets it before the code runs and inspects it afterwards. Calls
 * that would act on the outside world, such as opening a link, leave a record instead. Preferences
 * keep the working values apart from the saved ones, so that a restart can bring back just what
 * was saved.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <variant>

#include "engine/ports/i_content.h"
#include "engine/ports/i_device.h"
#include "engine/ports/i_http_client.h"
#include "engine/ports/i_preferences.h"
#include "engine/ports/i_strings.h"

namespace tarvelon {

/// The checkout that the tests were built from.
std::filesystem::path SourceDir();

// Setters and deletions touch `values` alone, and Save copies the whole map to `flushed`. After
// SetInt("a", 1), Save and SetInt("a", 2), `values` holds 2 and `flushed` still holds 1.
class FakePreferences final : public IPreferences {
public:
    using Values = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

    bool HasKey(std::string_view key) const override { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const override { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const override { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    // Replaces whatever the key held, even a value of another type, so a key has one type at a
    // time.
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    // `flushed` keeps its entries until the next Save that succeeds.
    void DeleteAll() override { values.clear(); }
    bool Save() override;

    Values values;
    Values flushed;  ///< What a kill would leave.
    int saves = 0;
    // While set, Save returns false and changes neither `flushed` nor `saves`.
    bool refusesWrites = false;

private:
    // A key that holds another type counts as absent. After SetInt("a", 1), GetFloat("a", 2)
    // returns 2, with no conversion.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = values.find(key);
        // `get_if` gives null on a type mismatch where `std::get` would throw.
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
};

// Queries return the public fields as they stand, and commands write to them. Nothing moves `now`
// by itself: whoever runs the frames has to advance it.
class FakeDevice final : public IDevice {
public:
    DateTime UtcNow() const override { return now; }
    bool IsInternetReachable() const override { return isOnline; }
    bool IsDeveloperBuild() const override { return isDeveloper; }
    std::string SystemLanguage() const override { return language; }
    ScreenInsets SafeAreaInsets() const override { return insets; }
    void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void Vibrate(Haptic pulse) override { pulses.push_back(pulse); }
    void SetKeepAwake(bool value) override { keepAwake = value; }
    void Quit() override { hasQuit = true; }

    // A fixed start makes the times that a test sees the same on each run.
    DateTime now{std::chrono::seconds(1'800'000'000)};
    bool isOnline = true;
    bool isDeveloper = false;
    bool keepAwake = false;
    bool hasQuit = false;
    std::string language = "en";
    ScreenInsets insets;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<Haptic> pulses;
};

/// Answers a frame later, through `respond`.
class FakeHttpClient final : public IHttpClient {
public:
    Task<HttpResponse> Send(HttpRequest request) override;

    // Called once for each request, after the frame has passed. Until a test replaces it, the
    // response is made from "Cannot connect", so a test that needs a working server must set its
    // own function first.
    std::function<HttpResponse(const HttpRequest&)> respond = [](auto&) { return HttpResponse{"Cannot connect"}; };
    // In the order of sending, including those not answered yet.
    std::vector<HttpRequest> requests;
};

/// Knows the texts put into `texts`; any other key is its own text.
class FakeStrings final : public IStrings {
public:
    std::string Get(std::string_view key) const override;
    bool Has(std::string_view key) const override { return texts.contains(key); }
    const std::vector<std::string>& AvailableLocales() const override { return _locales; }
    const std::string& SelectedLocale() const override { return _selected; }
    void SetSelectedLocale(std::string_view locale) override;

    std::map<std::string, std::string, std::less<>> texts;

private:
    // A fixed list, which SetSelectedLocale does not consult: a locale outside it is selected all
    // the same.
    std::vector<std::string> _locales{"en", "de", "ru"};
    std::string _selected = "en";
};

/// The checkout's content/ folder, with `overrides` laid over it.
class FakeContent final : public IContent {
public:
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

    std::filesystem::path root = SourceDir() / "content";
    // Keyed by the path relative to `root`, in the form that List returns. An entry hides the file
    // of that path, or adds one that the disk does not have.
    std::map<std::string, std::string, std::less<>> overrides;
};

}  // namespace tarvelon
