#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// The string tables and the player's language. Locales are two-letter codes.
class IStrings : public Interface {
public:
    /// The text in the selected language, else in English, else the key itself.
    virtual std::string Get(std::string_view key) const = 0;
    virtual bool Has(std::string_view key) const = 0;

    virtual const std::vector<std::string>& AvailableLocales() const = 0;
    virtual const std::string& SelectedLocale() const = 0;
    virtual void SetSelectedLocale(std::string_view locale) = 0;

    Event<> SelectedLocaleChanged;
};

}  // namespace tarvelon
