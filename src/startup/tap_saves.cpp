/*
 * Runs each pointer event of the window inside one SaveAsOne call of the store.
 */
#include "startup/tap_saves.h"

#include "platform/storage/sqlite_preferences.h"

namespace tarvelon {

TapSaves::TapSaves(QWindow& window, SqlitePreferences& store) : _store(store) {
    window.installEventFilter(this);
}

bool TapSaves::eventFilter(QObject* window, QEvent* event) {
    if (!event->isPointerEvent()) {
        return false;
    }
    // Calling event directly passes by the event filters, so this one is not entered again.
    // Returning true then keeps Qt from delivering the event a second time.
    _store.SaveAsOne([=] { window->event(event); });
    return true;
}

}  // namespace tarvelon
