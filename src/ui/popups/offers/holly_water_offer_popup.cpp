#include "ui/popups/offers/holly_water_offer_popup.h"

#include "moc_holly_water_offer_popup.cpp"
