#include "ui/popups/events/finish_event_popup.h"

#include "moc_finish_event_popup.cpp"
