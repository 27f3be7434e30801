#include "ui/popups/events/leaderboard_popup.h"

#include "moc_leaderboard_popup.cpp"
