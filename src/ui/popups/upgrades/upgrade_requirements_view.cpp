/*
 * Fills a fixed set of icon and level pairs with the upgrades that still hold a blocker shut, and
 * hides the pairs that are not needed.
 */
#include "ui/popups/upgrades/upgrade_requirements_view.h"

#include "engine/lookup.h"

namespace tarvelon {

void UpgradeRequirementsView::Show(const UpgradeBlocker& blocker, const ICurrentWorldDataProvider& world) {
    for (qsizetype i = 0; i < _unblockRequirementImages.size(); ++i) {
        // Slots and dependencies go by the same index, so a met requirement hides its own slot and
        // the later ones do not move up.
        const auto* needed = ItemAt(blocker.UpgradeDependencies, i);
        const bool isMissing = needed && world.GetUpgradeLevel(needed->UpgradeId) < needed->Level;
        const auto* upgrade = isMissing ? world.CurrentWorldModel().GetUpgradeModel(needed->UpgradeId) : nullptr;
        _unblockRequirementImages[i]->setVisible(upgrade != nullptr);
        _unblockRequirementLevels[i]->setVisible(upgrade != nullptr);
        if (upgrade) {
            _unblockRequirementImages[i]->SetSource(upgrade->Icon.Reference);
            _unblockRequirementLevels[i]->SetText(std::to_string(needed->Level));
        }
    }
}

}  // namespace tarvelon

#include "moc_upgrade_requirements_view.cpp"
