#include "ui/popups/shop/shop_popup.h"

#include "moc_shop_popup.cpp"
