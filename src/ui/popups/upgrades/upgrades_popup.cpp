#include "ui/popups/upgrades/upgrades_popup.h"

#include "moc_upgrades_popup.cpp"
