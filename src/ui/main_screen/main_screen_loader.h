#pragma once

#include "ui_framework/windows/ui_service.h"
#include "view/behaviour.h"

namespace tarvelon {

/// Opens the main screen in the first frame of the scene that holds it.
class MainScreenLoader : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)

public:
    using Behaviour::Behaviour;

    void Construct(UIService& uiService) { _uiService = &uiService; }

protected:
    void Start() override;

private:
    UIService* _uiService = nullptr;
};

}  // namespace tarvelon
