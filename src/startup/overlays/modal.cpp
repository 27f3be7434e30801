#include "startup/overlays/modal.h"

#include "ui_framework/older/popup_animation.h"
#include "view/templates.h"

namespace tarvelon {

Task<> Modal::ShowUntilDismissed() {
    _isDismissed = false;
    setVisible(true);
    BringToFront(this);
    co_await popup_animation::show(_background, _window);
    co_await WaitUntil([this] { return _isDismissed; });
    co_await popup_animation::hide(_background, _window);
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_modal.cpp"
