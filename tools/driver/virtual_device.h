#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/device.h"

namespace tarvelon {

/// A device whose clocks and network do as they are told. It has two clocks: its own, which a player can set, and the
/// true time, which the time service tells.
class VirtualDevice final : public Device {
public:
    /// Without a `start`, each clock starts now or where `clockFile` says that it last stood, whichever is later.
    VirtualDevice(std::filesystem::path clockFile, std::optional<DateTime> start, bool isDeveloperBuild);
    ~VirtualDevice() override;

    void Advance(double seconds);
    void MoveOwnClock(double seconds);
    void SetReachable(bool isReachable) { _isReachable = isReachable; }
    /// Writes the clock file, so that even a run that is killed is followed in time by the next.
    void KeepClocks() const;
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    DateTime UtcNow() const override { return _ownTime; }
    DateTime TrueUtcNow() const override { return _trueTime; }
    bool IsInternetReachable() const override { return _isReachable; }
    bool IsDeveloperBuild() const override { return _isDeveloperBuild; }
    std::string SystemLanguage() const override { return "en"; }

    void SetClipboard(std::string_view) override {}
    void Vibrate(Haptic) override {}
    void SetKeepAwake(bool) override {}
    void Quit() override {}

private:
    void OpenOutside(const QUrl& url) override { _openedUrls.push_back(url.toString().toStdString()); }

    std::filesystem::path _clockFile;
    DateTime _trueTime;
    DateTime _ownTime;
    bool _isDeveloperBuild;
    bool _isReachable = true;
    std::vector<std::string> _openedUrls;
};

}  // namespace tarvelon
