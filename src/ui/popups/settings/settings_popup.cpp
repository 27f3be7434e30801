#include "ui/popups/settings/settings_popup.h"

#include "moc_settings_popup.cpp"
