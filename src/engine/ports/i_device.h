#pragma once

#include <string>
#include <string_view>

#include "engine/date_time.h"
#include "engine/interface.h"

namespace tarvelon {

enum class Haptic { Selection, Light, Medium, Heavy, Success, Warning, Failure };

/// Pixels along each edge of the screen that a notch or a system bar covers.
struct ScreenInsets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// The machine that the game runs on.
class IDevice : public Interface {
public:
    /// The device's own clock, which the player can set.
    virtual DateTime UtcNow() const = 0;

    virtual bool IsInternetReachable() const = 0;
    virtual bool IsDeveloperBuild() const = 0;

    /// A two-letter code such as "en".
    virtual std::string SystemLanguage() const = 0;

    virtual ScreenInsets SafeAreaInsets() const { return {}; }

    virtual void OpenUrl(std::string_view url) = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual void Vibrate(Haptic pulse) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;

    /// Ends the game as closing its window does.
    virtual void Quit() = 0;
};

}  // namespace tarvelon
