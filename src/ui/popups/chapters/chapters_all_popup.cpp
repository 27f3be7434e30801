#include "ui/popups/chapters/chapters_all_popup.h"

#include "moc_chapters_all_popup.cpp"
