#include "ui/popups/holiness/holiness_level_up_popup.h"

#include "moc_holiness_level_up_popup.cpp"
