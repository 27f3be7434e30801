#include "ui/popups/wheel/watch_ad_for_booster_popup.h"

#include "moc_watch_ad_for_booster_popup.cpp"
