#include "ui/popups/debug/debug_popup.h"

#include "moc_debug_popup.cpp"
