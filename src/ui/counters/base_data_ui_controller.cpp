#include "ui/counters/base_data_ui_controller.h"

#include "moc_base_data_ui_controller.cpp"
