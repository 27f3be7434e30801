#include "ui/popups/offers/no_ads_pass_popup.h"

#include "moc_no_ads_pass_popup.cpp"
