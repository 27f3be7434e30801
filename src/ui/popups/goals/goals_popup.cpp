#include "ui/popups/goals/goals_popup.h"

#include "moc_goals_popup.cpp"
