#include "ui/kit/gauge.h"

#include "moc_gauge.cpp"
