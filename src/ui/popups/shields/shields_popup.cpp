#include "ui/popups/shields/shields_popup.h"

#include "moc_shields_popup.cpp"
