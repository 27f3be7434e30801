#pragma once

#include "core/shields/i_shields_service.h"
#include "ui_framework/windows/ui_service.h"
#include "view/behaviour.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// Opens the shields, and shows the one in its socket and whether there are new ones.
class ShieldsButtonUIController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_VALUE(int, socketIndex, 0)
    TARVELON_FIELD(Sprite, image)
    TARVELON_FIELD(Button, button)
    TARVELON_FIELD(QQuickItem, newBubble)

public:
    void Construct(UIService& uiService, IShieldsService& shieldsService);

protected:
    void Awake() override;

private:
    void Redraw();

    UIService* _uiService = nullptr;
    IShieldsService* _shieldsService = nullptr;
    std::string _emptySocketArt;
};

}  // namespace tarvelon
