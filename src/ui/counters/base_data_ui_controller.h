#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "view/behaviour.h"

namespace tarvelon {

/// A widget that shows something of the current world.
class BaseDataUIController : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    TARVELON_INJECT(Behaviour)

public:
    using Behaviour::Behaviour;

    void Construct(ICurrentWorldDataProvider& dataProvider) { _dataProvider = &dataProvider; }

protected:
    ICurrentWorldDataProvider* _dataProvider = nullptr;
};

}  // namespace tarvelon
