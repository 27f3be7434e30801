#pragma once

#include "ui_framework/windows/base_window.h"
#include "ui_framework/windows/ui_service.h"

namespace tarvelon {

class PointerArea;

/// A window of the popup stack. It keeps the pointer from everything behind it, and a click that none of its content
/// takes closes it.
class BasePopup : public BaseWindow {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_PROPERTY(bool, closeOnClickingBack, CloseOnClickingBack, true, )

public:
    static constexpr auto CloseOnBackClickSound = "popup_thoughts_hide";

    explicit BasePopup(QQuickItem* parent = nullptr);

    /// What the close control and the backdrop do.
    Q_INVOKABLE virtual void CloseButtonEventHandler();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    class Backdrop;

    void OnBackdropClicked();

    PointerArea* _backdrop;
};

}  // namespace tarvelon
