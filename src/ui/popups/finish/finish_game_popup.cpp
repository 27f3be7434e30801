#include "ui/popups/finish/finish_game_popup.h"

#include "moc_finish_game_popup.cpp"
