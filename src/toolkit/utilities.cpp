/*
 * Each call goes straight to the `IDevice` port, which is looked up anew, so no answer is kept
 * here.
 */
#include "toolkit/utilities.h"

#include "engine/engine.h"
#include "engine/ports/i_device.h"

namespace tarvelon {

DateTime time::now() {
    return engine::Port<IDevice>().UtcNow();
}

bool internet_connection::valid() {
    return engine::Port<IDevice>().IsInternetReachable();
}

void clipboard_extension::copy_to_clipboard(std::string_view str) {
    engine::Port<IDevice>().SetClipboard(str);
}

}  // namespace tarvelon
