#pragma once

#include <map>
#include <set>

#include "engine/ports/i_content.h"
#include "engine/ports/i_device.h"
#include "engine/ports/i_preferences.h"
#include "engine/ports/i_strings.h"

namespace tarvelon {

/// Every file of content/strings, merged. The language is the system's until the player picks one, which is kept.
/// A faulty file and a key that is defined twice are logged as errors; a key that nobody defined, once, as a warning.
class StringTables final : public IStrings {
public:
    StringTables(const IContent& content, IPreferences& preferences, const IDevice& device);

    std::string Get(std::string_view key) const override;
    bool Has(std::string_view key) const override { return _texts.contains(key); }

    const std::vector<std::string>& AvailableLocales() const override { return _locales; }
    const std::string& SelectedLocale() const override { return _selected; }
    void SetSelectedLocale(std::string_view locale) override;

private:
    using TextByLocale = std::map<std::string, std::string>;

    void Merge(const std::string& path, std::string_view json);
    bool IsAvailable(std::string_view locale) const;

    IPreferences& _preferences;
    const std::vector<std::string> _locales{"en", "de", "ru"};
    std::string _selected = _locales.front();
    std::map<std::string, TextByLocale, std::less<>> _texts;
    mutable std::set<std::string> _missingKeys;
};

}  // namespace tarvelon
