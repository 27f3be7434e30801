#include "ui/popups/welcome_back/welcome_back_popup.h"

#include "moc_welcome_back_popup.cpp"
