#include "ui/popups/collectables/collectibles_popup.h"

#include "moc_collectibles_popup.cpp"
