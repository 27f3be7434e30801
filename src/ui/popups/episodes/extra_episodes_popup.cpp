#include "ui/popups/episodes/extra_episodes_popup.h"

#include "moc_extra_episodes_popup.cpp"
