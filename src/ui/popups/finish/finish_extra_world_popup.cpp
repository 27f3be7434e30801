#include "ui/popups/finish/finish_extra_world_popup.h"

#include "moc_finish_extra_world_popup.cpp"
