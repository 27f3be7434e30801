/*
 * Shows and hides modals with the help of one list shared by them all, whose last entry is the one
 * the player sees. A modal waits in its own coroutine until it is dismissed, then uncovers the one
 * beneath.
 */
#include "startup/overlays/modal.h"

#include "ui_framework/older/popup_animation.h"
#include "view/templates.h"

#include <QPointer>

namespace tarvelon {
namespace {

/// The modals on show, the one seen last.
std::vector<QPointer<Modal>>& OnShow() {
    static std::vector<QPointer<Modal>> modals;
    // A pointer turns null when its modal is destroyed while on show, so such entries are dropped
    // at each use.
    std::erase(modals, nullptr);
    return modals;
}

Modal* Seen() {
    return OnShow().empty() ? nullptr : OnShow().back().data();
}

}  // namespace

Task<> Modal::ShowUntilDismissed() {
    _isDismissed = false;
    setVisible(true);
    BringToFront(this);
    // Taken before this modal joins the list, or it would find itself.
    Modal* beneath = Seen();
    OnShow().emplace_back(this);
    if (beneath) {
        beneath->setOpacity(0);
        co_await popup_animation::show_over(_background, _window);
    } else {
        co_await popup_animation::show(_background, _window);
    }
    co_await WaitUntil([this] { return _isDismissed; });
    std::erase(OnShow(), this);
    // Asked anew, as the modal from before the wait may be gone by now.
    beneath = Seen();
    if (beneath) {
        co_await popup_animation::hide_over(_background, _window);
        beneath->setOpacity(1);
    } else {
        co_await popup_animation::hide(_background, _window);
    }
    setVisible(false);
}

}  // namespace tarvelon

#include "moc_modal.cpp"
