#pragma once

#include "core/worlds/tarvelon_world_model.h"
#include "engine/ports/i_device.h"
#include "ui/kit/gauge.h"
#include "ui_framework/windows/ui_service.h"
#include "view/behaviour.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Fetches a downloadable world and shows how far it is. It is on show exactly while it does.
class WorldDownload : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Gauge, downloadProgressFill)
    TARVELON_FIELD(Label, downloadProgressPrecent)

public:
    enum class WhenOffline { AskToConnect, Fail };

    using Behaviour::Behaviour;

    void Construct(UIService& uiService, IDevice& device);

    static bool IsRequired(const TarvelonWorldModel& world);

    /// Replaces a running download's display. `onDone` hears whether the world is there now.
    void Begin(const TarvelonWorldModel& world, WhenOffline whenOffline, std::function<void(bool)> onDone);
    /// Stops looking; the download itself goes on.
    void Abandon();
    bool IsDownloading() const { return _isDownloading; }

private:
    Task<> Download(std::string reference, WhenOffline whenOffline, std::function<void(bool)> onDone);
    void SetDownloading(bool isDownloading);
    void ShowProgress(float share);

    UIService* _uiService = nullptr;
    IDevice* _device = nullptr;
    bool _isDownloading = false;
};

}  // namespace tarvelon
