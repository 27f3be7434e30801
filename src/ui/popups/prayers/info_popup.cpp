/*
 * Shows the one icon that belongs to the chosen feature, and builds both text keys from its enum
 * name.
 */
#include "ui/popups/prayers/info_popup.h"

#include "engine/enum_names.h"

namespace tarvelon {

InfoPopup* InfoPopup::Init(Info info) {
    // The icons must be listed in enum order: index 1 is the one shown for Beads.
    for (qsizetype i = 0; i < _iconsByInfo.size(); ++i) {
        _iconsByInfo[i]->setVisible(static_cast<Info>(i) == info);
    }
    _header->SetKey(fmt::format("{}_info_name", EnumName(info)));
    _description->SetKey(fmt::format("{}_info_desc", EnumName(info)));
    return this;
}

}  // namespace tarvelon

#include "moc_info_popup.cpp"
