#include "ui/popups/rewards/reward_popup.h"

#include "moc_reward_popup.cpp"
