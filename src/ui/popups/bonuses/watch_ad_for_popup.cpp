#include "ui/popups/bonuses/watch_ad_for_popup.h"

#include "moc_watch_ad_for_popup.cpp"
