#include "ui/popups/shop/buy_gold_popup.h"

#include "moc_buy_gold_popup.cpp"
