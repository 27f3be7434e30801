#include "ui/popups/cards/exchange_cards_popup.h"

#include "moc_exchange_cards_popup.cpp"
