#pragma once

#include "ui_framework/older/small_components.h"

namespace tarvelon {

/// Lays a blocker with a spinner over a watch button for as long as there is nothing to watch.
class watch_ad_availability : public waiting_indicator_controller {
    Q_OBJECT
    QML_NAMED_ELEMENT(WatchAdAvailability)
    TARVELON_FIELD(QQuickItem, blocker_image)

public:
    using waiting_indicator_controller::waiting_indicator_controller;

protected:
    void Update() override;
};

}  // namespace tarvelon
