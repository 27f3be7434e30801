#include "ui/popups/offers/loading_popup.h"

#include "moc_loading_popup.cpp"
