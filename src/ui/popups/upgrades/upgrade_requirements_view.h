#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"

namespace tarvelon {

/// The upgrades that must catch up before a blocker gives way, each with the level that it needs.
class UpgradeRequirementsView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_LIST(Sprite, unblockRequirementImages)
    TARVELON_LIST(Label, unblockRequirementLevels)

public:
    using QQuickItem::QQuickItem;

    void Show(const UpgradeBlocker& blocker, const ICurrentWorldDataProvider& world);
};

}  // namespace tarvelon
