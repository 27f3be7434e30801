#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// Congratulates the player on the holiness level that the hero has now.
class HolinessLevelUpPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Label, name)
    TARVELON_FIELD(Label, level)
    TARVELON_FIELD(Sprite, character)

public:
    void Construct(ICurrentWorldDataProvider& dataProvider) { _dataProvider = &dataProvider; }

protected:
    void OnEnable() override;

private:
    ICurrentWorldDataProvider* _dataProvider = nullptr;
};

}  // namespace tarvelon
