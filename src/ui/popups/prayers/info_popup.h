#pragma once

#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"

namespace tarvelon {

/// Explains one feature in a picture and a few lines.
class InfoPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Label, header)
    TARVELON_FIELD(Label, description)
    TARVELON_LIST(QQuickItem, iconsByInfo)

public:
    /// The names begin the keys of the texts.
    enum class Info { Prayers, Beads, AngelPrayers, Shields };

    InfoPopup* Init(Info info);
};

}  // namespace tarvelon
