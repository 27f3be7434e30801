#include "ui/popups/chapters/chapters_popup.h"

#include "moc_chapters_popup.cpp"
