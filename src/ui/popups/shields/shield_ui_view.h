#pragma once

#include "core/shields/i_shields_service.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/widgets/button.h"

namespace tarvelon {

class UIService;

/// One shield, or the place for one. A template gives it only the parts that it wants; with a button, a tap opens the
/// shield's card.
class ShieldUIView : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(PointerArea)
    TARVELON_FIELD(Sprite, image)
    TARVELON_OPTIONAL_FIELD(Button, button)
    TARVELON_OPTIONAL_FIELD(QQuickItem, newBubble)
    TARVELON_OPTIONAL_FIELD(QQuickItem, equippedMsg)
    TARVELON_OPTIONAL_FIELD(Label, name)
    TARVELON_OPTIONAL_FIELD(Label, description)
    TARVELON_TEXT(emptyShieldSprite, "art/icons/shield_empty.svg")

public:
    using PointerArea::PointerArea;

    void Construct(IShieldsService& shieldsService, UIService& uiService);

    /// An id that names no shield gives the empty look.
    void SetShield(std::string_view shieldId);
    virtual void UpdateView();
    /// Null while it is empty.
    const ShieldsModel::ShieldData* ShieldData() const { return _shieldData; }

protected:
    void Awake() override;
    const Sprite& Image() const { return *_image; }

    IShieldsService* _shieldsService = nullptr;
    UIService* _uiService = nullptr;

private:
    void OnTap();

    const ShieldsModel::ShieldData* _shieldData = nullptr;
};

}  // namespace tarvelon
