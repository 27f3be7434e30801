#include "ui/popups/events/start_new_event_popup.h"

#include "moc_start_new_event_popup.cpp"
