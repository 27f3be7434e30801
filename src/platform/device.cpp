/*
 * Routes an address by its scheme: an event for the game's documents, the derived class for
 * outside ones, a log line for the rest.
 */
#include "platform/device.h"

#include "engine/log.h"
#include "view/qt_text.h"

namespace tarvelon {

void Device::OpenUrl(std::string_view url) {
    const QUrl address(ToQString(url));
    // An invalid address gets no scheme and so falls through to the refusal.
    const QString scheme = address.isValid() ? address.scheme() : QString();
    if (scheme == "tarvelon") {
        DocumentRequested.Raise(address.path().toStdString());
    } else if (scheme == "https" || scheme == "http" || scheme == "mailto") {
        OpenOutside(address);
    } else {
        log::Warning("Refused to open the address \"{}\"", url);
    }
}

}  // namespace tarvelon
