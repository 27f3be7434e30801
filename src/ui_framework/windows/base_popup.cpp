/*
 * Lays a click area behind a popup's own content and keeps it the size of the popup. A click that
 * reaches it goes through CloseButtonEventHandler, so an override of that method governs the
 * backdrop too.
 */
#include "ui_framework/windows/base_popup.h"

#include "ui_framework/feedback.h"
#include "view/widgets/pointer_area.h"

namespace tarvelon {

class BasePopup::Backdrop final : public PointerArea {
public:
    explicit Backdrop(BasePopup& popup) : PointerArea(&popup), _popup(popup) {
        setObjectName("backdrop");
        // The negative z keeps it behind siblings with the default z, so their controls get the
        // pointer first.
        setZ(-1);
    }

private:
    void OnPointerClick(QPointF) override { _popup.OnBackdropClicked(); }

    BasePopup& _popup;
};

BasePopup::BasePopup(QQuickItem* parent) : BaseWindow(parent), _backdrop(new Backdrop(*this)) {}

void BasePopup::CloseButtonEventHandler() {
    _uiService->Popups().Close(this);
}

void BasePopup::geometryChange(const QRectF& now, const QRectF& before) {
    BaseWindow::geometryChange(now, before);
    _backdrop->setSize(now.size());
}

void BasePopup::OnBackdropClicked() {
    if (_closeOnClickingBack) {
        feedback::Play(CloseOnBackClickSound, true);
        CloseButtonEventHandler();
    }
}

}  // namespace tarvelon

#include "moc_base_popup.cpp"
