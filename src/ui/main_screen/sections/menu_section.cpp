#include "ui/main_screen/sections/menu_section.h"

#include "services/developer_constants.h"
#include "ui/popups/debug/debug_popup.h"
#include "ui/popups/prayers/info_popup.h"
#include "ui/popups/settings/settings_popup.h"

namespace tarvelon {

void MenuSection::Awake() {
    BindPopup<SettingsPopup>(_settingsBtn);
    BindPopup(_prayersHintBtn, &InfoPopup::Init, InfoPopup::Info::Prayers);
    BindPopup(_beadsHintBtn, &InfoPopup::Init, InfoPopup::Info::Beads);

    // It works while input is blocked too, which is when a developer needs it most.
    _debugBtn->OnClick(this, [this] { Popups().Show<DebugPopup>(); });
    _debugBtn->setVisible(developer_constants::instance().developer_build);
}

}  // namespace tarvelon

#include "moc_menu_section.cpp"
