#include "ui/popups/cards/cards_popup.h"

#include "moc_cards_popup.cpp"
