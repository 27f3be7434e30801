/*
 * Keeps the popup up for its minimum time, then checks the connection once a frame and closes when
 * there is one.
 */
#include "ui/popups/dialogs/wait_for_connection_popup.h"

#include "engine/waits.h"
#include "view/templates.h"

namespace tarvelon {

Task<> WaitForConnectionPopup::CloseWhenOnline() {
    co_await Delay(_minAutoHideTimeout);
    while (!_device->IsInternetReachable()) {
        // Repeated every frame, so that a window opened in the meantime does not stay on top.
        BringToFront(this);
        co_await NextFrame();
    }
    CloseButtonEventHandler();
}

}  // namespace tarvelon

#include "moc_wait_for_connection_popup.cpp"
