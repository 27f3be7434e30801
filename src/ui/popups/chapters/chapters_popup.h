#pragma once

#include "ui_framework/windows/base_popup.h"

namespace tarvelon {

class ChaptersPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void FocusOnCurrentOrNextIfAvailableChapter() {}
    void ReinitCurrentCampaignState() {}
};

}  // namespace tarvelon
