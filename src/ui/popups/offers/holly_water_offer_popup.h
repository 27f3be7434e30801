/*
 * Binds the shared offer popup to the HollyWaterPackOffer entry of the shop model.
 */
#pragma once

#include "ui/popups/offers/base_offer_popup.h"

namespace tarvelon {

class HollyWaterOfferPopup : public BaseOfferPopup {
    Q_OBJECT
    QML_ELEMENT

protected:
    const InnapInfo& Offer() const override { return _shopService->ShopModel().HollyWaterPackOffer; }
};

}  // namespace tarvelon
