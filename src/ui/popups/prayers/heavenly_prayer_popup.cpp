#include "ui/popups/prayers/heavenly_prayer_popup.h"

#include "moc_heavenly_prayer_popup.cpp"
