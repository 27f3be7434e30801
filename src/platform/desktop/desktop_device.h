#pragma once

#include <QDeadlineTimer>

#include "platform/device.h"

namespace tarvelon {

/// A desktop computer. It has no motor to vibrate, and decides by itself when its screen sleeps.
class DesktopDevice final : public Device {
public:
    struct Traits {
        bool isDeveloperBuild = false;
        /// False when every service is on this machine, and so is reachable with no network at all.
        bool needsNetwork = false;
    };

    explicit DesktopDevice(Traits traits) : _traits(traits) {}

    DateTime UtcNow() const override;
    bool IsInternetReachable() const override;
    bool IsDeveloperBuild() const override { return _traits.isDeveloperBuild; }
    std::string SystemLanguage() const override;

    void SetClipboard(std::string_view text) override;
    void Vibrate(Haptic) override {}
    void SetKeepAwake(bool) override {}
    void Quit() override;

private:
    void OpenOutside(const QUrl& url) override;

    Traits _traits;
    mutable bool _hasNetwork = false;
    mutable QDeadlineTimer _nextNetworkCheck;
};

}  // namespace tarvelon
