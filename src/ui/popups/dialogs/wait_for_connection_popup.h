#pragma once

#include "engine/ports/i_device.h"
#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

/// Covers a download that has no connection, and closes by itself once there is one. It stays long enough to be read.
class WaitForConnectionPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_VALUE(float, minAutoHideTimeout, 1)

public:
    void Construct(IDevice& device) { _device = &device; }

protected:
    void OnEnable() override { _routines.Start(CloseWhenOnline()); }

private:
    Task<> CloseWhenOnline();

    IDevice* _device = nullptr;
};

}  // namespace tarvelon
