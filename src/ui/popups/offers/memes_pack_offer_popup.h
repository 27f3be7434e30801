#pragma once

#include "ui/popups/offers/base_offer_popup.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The pack that comes with a different comic picture each time round.
class MemesPackOfferPopup : public BaseOfferPopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Sprite, memeArt)
    TARVELON_FIELD(Label, memeCaption)

public:
    /// Shows the picture whose turn it is.
    void UpdateView();

protected:
    const InnapInfo& Offer() const override { return _shopService->ShopModel().MemePackOffer; }
    void OnEnable() override;
};

}  // namespace tarvelon
