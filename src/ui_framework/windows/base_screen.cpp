#include "ui_framework/windows/base_screen.h"

#include "moc_base_screen.cpp"
