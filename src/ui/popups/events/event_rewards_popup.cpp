#include "ui/popups/events/event_rewards_popup.h"

#include "moc_event_rewards_popup.cpp"
