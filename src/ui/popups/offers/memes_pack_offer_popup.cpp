/*
 * Picks the picture and its caption by one index, read anew on every enable: index 3 gives
 * "art/shop/memes/3.svg" and the key "meme_3".
 */
#include "ui/popups/offers/memes_pack_offer_popup.h"

#include <fmt/format.h>

namespace tarvelon {

void MemesPackOfferPopup::UpdateView() {
    const int index = _specialOffersService->MemesPackViewIndex();
    _memeArt->SetSource(fmt::format("art/shop/memes/{}.svg", index));
    _memeCaption->SetKey(fmt::format("meme_{}", index));
}

void MemesPackOfferPopup::OnEnable() {
    BaseOfferPopup::OnEnable();
    UpdateView();
}

}  // namespace tarvelon

#include "moc_memes_pack_offer_popup.cpp"
