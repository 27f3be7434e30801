#include "ui/popups/cards/open_cards_chest_popup.h"

#include "moc_open_cards_chest_popup.cpp"
