#pragma once

#include "core/shop/i_special_offers_service.h"
#include "ui_framework/widgets/move_content_button.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The button of the meme pack, which wears the picture of the pack on offer.
class MemesPackButton : public MoveContentButton {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(MoveContentButton)
    TARVELON_FIELD(Sprite, memeArt)
    /// The pictures' reference, with {0} for the number of the view.
    TARVELON_TEXT(memeArtsReference, {})

public:
    void Construct(ISpecialOffersService& specialOffersService) { _specialOffersService = &specialOffersService; }

    void InitAndSetActive();

private:
    ISpecialOffersService* _specialOffersService = nullptr;
};

}  // namespace tarvelon
