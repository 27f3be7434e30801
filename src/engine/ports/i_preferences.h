#pragma once

#include <string>
#include <string_view>

#include "engine/interface.h"

namespace tarvelon {

/// The key-value store that holds every save. A change is seen by the next read at once, and is safe from a crash
/// after the next successful `Save`. A key that is absent or holds another kind of value reads as the fallback.
class IPreferences : public Interface {
public:
    virtual bool HasKey(std::string_view key) const = 0;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes all changes since the last success, or none of them. After a refusal they stay, for the next try.
    virtual bool Save() = 0;
};

}  // namespace tarvelon
