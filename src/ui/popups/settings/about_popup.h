#pragma once

#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// What the game is, and which version.
class AboutPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, version)

public:
    /// For the links in its text.
    Q_INVOKABLE void OpenUrl(const QString& url);

protected:
    void Awake() override;
};

}  // namespace tarvelon
