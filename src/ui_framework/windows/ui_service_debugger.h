#pragma once

#include "ui_framework/windows/ui_service.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Shows how many windows each stack holds. Put a `WindowsDebugOverlay` in a scene to see it.
class UIServiceDebugger : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(Label, popupsCount)
    TARVELON_FIELD(Label, screensCount)

public:
    using Behaviour::Behaviour;

    void Construct(UIService& uiService) { _uiService = &uiService; }

protected:
    void Update() override;

private:
    UIService* _uiService = nullptr;
};

}  // namespace tarvelon
