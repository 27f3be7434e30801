/*
 * Answers the game's questions about the computer, and passes its requests on to the desktop,
 * through Qt and the system clock. The answer about the network is kept between calls, since
 * listing the interfaces each time would be wasteful.
 */
#include "platform/desktop/desktop_device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <algorithm>

#include "engine/log.h"
#include "view/qt_text.h"

namespace tarvelon {
namespace {

constexpr std::chrono::seconds NetworkCheckPeriod(2);

bool LeadsOutside(const QNetworkInterface& link) {
    return link.flags().testFlag(QNetworkInterface::IsRunning) &&
           std::ranges::any_of(link.addressEntries(), [](const auto& entry) { return entry.ip().isGlobal(); });
}

}  // namespace

DateTime DesktopDevice::UtcNow() const {
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

bool DesktopDevice::IsInternetReachable() const {
    // A timer that was never set has already expired, so the first call looks at once; later calls
    // reuse the answer for two seconds.
    if (_traits.needsNetwork && _nextNetworkCheck.hasExpired()) {
        _hasNetwork = std::ranges::any_of(QNetworkInterface::allInterfaces(), LeadsOutside);
        _nextNetworkCheck.setRemainingTime(NetworkCheckPeriod);
    }
    return !_traits.needsNetwork || _hasNetwork;
}

std::string DesktopDevice::SystemLanguage() const {
    // "de-AT" becomes "de", the form in which the string tables name their locales; an empty list
    // gives an empty text.
    return QLocale::system().uiLanguages().value(0).section('-', 0, 0).toStdString();
}

void DesktopDevice::SetClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

void DesktopDevice::Quit() {
    // Only asks the event loop to end, so the caller still runs on to its return.
    QCoreApplication::exit();
}

void DesktopDevice::OpenOutside(const QUrl& url) {
    // Qt builds a command line from the address, so it gets one without a space or a quote to split on.
    if (!QDesktopServices::openUrl(QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode))) {
        log::Warning("Nothing on this desktop opens {}", url.toString().toStdString());
    }
}

}  // namespace tarvelon
