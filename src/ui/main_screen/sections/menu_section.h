#pragma once

#include "ui/main_screen/hud_section.h"
#include "view/widgets/button.h"

namespace tarvelon {

/// The buttons that lead out of the game proper: settings, the explanations of the two currencies, and the
/// developers' panel.
class MenuSection : public HudSection {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Button, settingsBtn)
    TARVELON_FIELD(Button, prayersHintBtn)
    TARVELON_FIELD(Button, beadsHintBtn)
    TARVELON_FIELD(Button, debugBtn)

protected:
    void Awake() override;
};

}  // namespace tarvelon
