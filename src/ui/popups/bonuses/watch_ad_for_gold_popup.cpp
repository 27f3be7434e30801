#include "ui/popups/bonuses/watch_ad_for_gold_popup.h"

#include "moc_watch_ad_for_gold_popup.cpp"
