#include "ui/popups/offers/memes_pack_offer_popup.h"

#include "moc_memes_pack_offer_popup.cpp"
