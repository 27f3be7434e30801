#include "ui/popups/dialogs/return_home_popup.h"

#include "moc_return_home_popup.cpp"
