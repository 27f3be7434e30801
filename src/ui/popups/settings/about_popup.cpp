#include "ui/popups/settings/about_popup.h"

#include "services/developer_constants.h"

namespace tarvelon {

void AboutPopup::OpenUrl(const QString& url) {  // NOLINT(*-to-static): QML calls it on the object
    engine::Port<IDevice>().OpenUrl(url.toStdString());
}

void AboutPopup::Awake() {
    _version->SetKey("about_version", {developer_constants::app_version()});
}

}  // namespace tarvelon

#include "moc_about_popup.cpp"
