#pragma once

#include "ui_framework/widgets/move_content_button.h"

namespace tarvelon {

/// A button that follows whether a rewarded advertisement is ready. Between two changes of that, its owner may
/// switch it as it likes.
class WatchADButton : public MoveContentButton {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double CheckAvailablePeriod = 2;

    using MoveContentButton::MoveContentButton;

protected:
    void OnEnable() override;

private:
    Task<> FollowAvailability();
};

}  // namespace tarvelon
