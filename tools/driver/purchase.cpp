/*
 * Buys through an upgrade row and compares what the row promised with what the world then did.
 * Price, caption and level are read before the tap, since the tap changes them, and the payment is
 * summed up while it happens. Any disagreement throws a `StepFailure`.
 */
#include "driver/purchase.h"

#include "core/worlds/i_current_world_data_provider.h"
#include "driver/items.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "engine/numbers.h"
#include "toolkit/double_formater.h"
#include "ui/popups/upgrades/base_upgrade_ui_controller.h"

namespace tarvelon {
namespace {

/// A level that waits out its delay is stored one lower, but has been paid for.
int PaidLevel(const ICurrentWorldDataProvider& world, const std::string& upgradeId) {
    // A stored level of 4 with a delay running counts as 5, and so does a stored 5 without one. A
    // delay that runs out during the tap is therefore not taken for a purchase.
    const bool isAwaited = world.CurrentWorldState().GetUpgradeDelayFinishTime(upgradeId) > 0;
    return world.GetUpgradeLevel(upgradeId) + (isAwaited ? 1 : 0);
}

/// The count of a caption such as "+12 Lv"; none when the row has no caption in view.
std::optional<int> CountedLevels(QQuickItem& row) {
    const auto captions = items::Named(row, "levelsToBuyLbl");
    if (captions.empty() || !items::IsShown(captions.front())) {
        return std::nullopt;
    }
    const std::string caption = items::TextOf(*captions.front());
    // In "+12 Lv" the space is at 3, so two characters from position 1 are read. Without a space
    // the length is huge and `substr` takes all that is left.
    const auto count = caption.starts_with('+')
                           ? ParseNumber<int>(std::string_view(caption).substr(1, caption.find(' ') - 1))
                           : std::nullopt;
    if (!count) {
        throw StepFailure("the caption \"{}\" counts no levels", caption);
    }
    return count;
}

}  // namespace

void BuyThroughRow(Player& player, std::string_view name) {
    auto* row = qobject_cast<BaseUpgradeUIController*>(screen::Find(name));
    if (!row || !items::IsShown(row)) {
        throw StepFailure("no upgrade row \"{}\" is shown", name);
    }
    Button* const button = row->UpgradeButton();
    const auto point = items::ReachablePoint(*button);
    if (!point) {
        throw StepFailure("the buy button of \"{}\" is out of reach", name);
    }
    auto& world = screen::Service<ICurrentWorldDataProvider>();
    const std::string upgradeId = row->Model().Id;
    if (!button->Interactable()) {
        // A button that is off passes when the world would not sell either, and then nothing is
        // tapped.
        if (world.CanPurchaseNextUpgradeLevel(row->Model())) {
            throw StepFailure("the button of {} is off, yet the world sells its next level", upgradeId);
        }
        return;
    }
    const std::string price = items::TextOf(*items::Named(*row, "unlockPrice").front());
    const std::optional<int> levels = CountedLevels(*row);
    const int levelBefore = PaidLevel(world, upgradeId);
    double spent = 0;
    // Adds up, since a tap may report more than one payment. `spent` is declared first and so
    // outlives the subscription that refers to it.
    const Subscription spending = world.IncomeSpent.Subscribe([&spent](double paid) { spent += paid; });
    player.TapAt(*point);
    const int bought = PaidLevel(world, upgradeId) - levelBefore;
    // The row shows a formatted price, so the sum is compared in the same format and not as a
    // number.
    if (spent <= 0 || DoubleFormater::GetFormatedValue(spent) != price) {
        throw StepFailure("{} showed the price {}, yet a tap took {}", upgradeId, price,
                          DoubleFormater::GetFormatedValue(spent));
    }
    // Without a caption the comparison is of `bought` with itself and passes.
    if (levels.value_or(bought) != bought) {
        throw StepFailure("{} offered {} levels, yet a tap bought {}", upgradeId, *levels, bought);
    }
}

}  // namespace tarvelon
