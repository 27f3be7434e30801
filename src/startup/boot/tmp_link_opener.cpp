/*
 * Passes the links tapped in the enclosing label to the device; the label is looked up once, on
 * Awake, so this must already sit inside it.
 */
#include "startup/boot/tmp_link_opener.h"

#include "engine/ports/i_device.h"
#include "view/drawing/label.h"
#include "view/templates.h"

namespace tarvelon {

void TmpLinkOpener::Awake() {
    connect(FindAbove<Label>(this), &Label::linkActivated, this,
            [](const QString& address) { engine::Port<IDevice>().OpenUrl(address.toStdString()); });
}

}  // namespace tarvelon

#include "moc_tmp_link_opener.cpp"
