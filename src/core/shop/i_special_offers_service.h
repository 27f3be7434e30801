#pragma once

#include "core/shop/active_special_offer.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// The two timed sales: a rotation of packs, one at a time, and the no-ads sale. Both last across restarts.
class ISpecialOffersService : public Interface {
public:
    static constexpr int MemePackViewsCount = 11;

    /// Null before the first offer and once it is taken. An expired offer stays until the next one starts.
    virtual ISpecialOffer* ActiveSpecialOffer() const = 0;

    virtual float NoAdsOfferSaleTimeLeftSec() const = 0;
    bool IsNoAdsOfferOnSale() const { return NoAdsOfferSaleTimeLeftSec() > 0; }

    /// Which of its pictures the meme pack shows; always below `MemePackViewsCount`.
    virtual int MemesPackViewIndex() const = 0;

    Event<bool> SpecialOfferStateChanged;
    Event<bool> NoAdsSaleStateChanged;
};

}  // namespace tarvelon
