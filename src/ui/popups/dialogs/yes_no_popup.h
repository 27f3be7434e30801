#pragma once

#include <functional>

#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// Asks a question and reports the answer. Closed in any other way, it reports nothing.
class YesNoPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, headerText)
    TARVELON_FIELD(Label, descriptionText)
    TARVELON_FIELD(Button, noButton)
    TARVELON_FIELD(Button, yesButton)

public:
    void Init(std::string_view headerKey, std::string_view descriptionKey, std::function<void(bool)> onDecisionMade);

protected:
    void Awake() override;

private:
    void Answer(bool isYes);

    std::function<void(bool)> _onDecistionMadeCallback;
};

}  // namespace tarvelon
