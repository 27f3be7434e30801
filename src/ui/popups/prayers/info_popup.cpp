#include "ui/popups/prayers/info_popup.h"

#include "moc_info_popup.cpp"
