#include "ui/popups/shop/booster_info_popup.h"

#include "moc_booster_info_popup.cpp"
