#pragma once

#include "ui_framework/windows/base_window.h"

namespace tarvelon {

/// A window of the screen stack. The pointer passes through wherever it has no button.
class BaseScreen : public BaseWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    using BaseWindow::BaseWindow;
};

}  // namespace tarvelon
