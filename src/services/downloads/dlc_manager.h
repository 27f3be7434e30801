#pragma once

#include "engine/container.h"
#include "engine/ports/i_device.h"
#include "engine/task.h"
#include "services/downloads/dlc_references_model.h"
#include "services/downloads/i_dlc_manager.h"

namespace tarvelon {

/// Walks the list of background downloads once a run, one after the other, waiting whenever there is no connection.
class DLCManager final : public IDLCManager, public IInitializable {
public:
    DLCManager(const DLCReferencesModel& referencesModel, const IDevice& device)
        : _referencesModel(referencesModel), _device(device) {}

    void Initialize() override;

    bool IsAllBackgroundDownloadsReady() const override { return _isAllReady; }
    bool IsBackgroundDownloadReady(int index) const override { return _isAllReady || index < _readyCount; }

    /// Of the download now running, from 0 to 1.
    float BackgroundDownloadProgress() const { return _progress; }

private:
    Task<> Walk();
    Task<> Download(std::size_t index);

    const DLCReferencesModel& _referencesModel;
    const IDevice& _device;
    int _readyCount = 0;
    bool _isAllReady = false;
    float _progress = 0;
    TaskScope _tasks;
};

}  // namespace tarvelon
