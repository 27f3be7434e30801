#include "ui/popups/prayers/angel_guardian_popup.h"

#include "moc_angel_guardian_popup.cpp"
