#include "ui/popups/offers/unlock_no_ads_pass_popup.h"

#include "moc_unlock_no_ads_pass_popup.cpp"
