#pragma once

#include "view/behaviour.h"

namespace tarvelon {

/// Lays a blocker with a spinner over a watch button for as long as there is nothing to watch.
class watch_ad_availability : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(WatchAdAvailability)
    TARVELON_FIELD(QQuickItem, rotating_element)
    TARVELON_FIELD(QQuickItem, blocker_image)

public:
    using Behaviour::Behaviour;

protected:
    void Update() override;
};

}  // namespace tarvelon
