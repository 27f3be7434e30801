#include "ui_framework/windows/windows_canvas.h"

#include "moc_windows_canvas.cpp"
