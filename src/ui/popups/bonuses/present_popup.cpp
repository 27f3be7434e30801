#include "ui/popups/bonuses/present_popup.h"

#include "moc_present_popup.cpp"
