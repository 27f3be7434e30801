#include "ui/popups/holiness/holiness_popup.h"

#include "moc_holiness_popup.cpp"
