#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class ChaptersAllPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void FocusOnCurrentOrNextIfAvailableChapter() {}
};

}  // namespace tarvelon
