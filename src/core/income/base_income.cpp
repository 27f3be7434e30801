/*
 * Adds up, separately for passive and active income, what the current chapter's upgrades, the
 * bonuses, the equipped shields and the permanent upgrades give. `Recalculate` collects them in
 * three `Sides`: the sum of upgrades starts from 0, the factors and the multipliers start from 1.
 * The helpers also fill the `WorldModifiers`, which are returned, while the income figures are
 * written to the world's record. The bonus factors are stored beside the base incomes and not
 * multiplied in, so whoever reads the record has to combine them.
 */
#include "core/income/base_income.h"

#include <ranges>

#include "core/shields/shields_model.h"
#include "core/shop/shop_model.h"

namespace tarvelon {
namespace {

/// One figure for each kind of income.
struct Sides {
    double passive = 0;
    double active = 0;

    void Add(float gain, bool toPassive, bool toActive) {
        passive += toPassive ? gain : 0;
        active += toActive ? gain : 0;
    }
};

// Starts from 0, so upgrades that give nothing at their levels leave a base income of 0, whatever
// the multipliers are.
Sides SumUpgrades(const TarvelonWorldData& world) {
    Sides sum;
    for (const auto& upgrade : world.Model.UpgradesInChapter(world.CurrentChapterId()) | std::views::join) {
        const int level = world.State->GetUpgradeLevel(upgrade.Id);
        sum.passive += upgrade.GetPassiveIncomeDeltaFactor(level);
        sum.active += upgrade.GetActiveIncomeDeltaFactor(level);
    }
    return sum;
}

void ApplyBonus(const ActiveBonus& bonus, double now, double deltaTime, Sides& factors, WorldModifiers& modifiers) {
    const bool isExpired = bonus.IsExpired(now);
    modifiers.infinityEnergy |= bonus.BonusType == Bonus::BoosterInfinityEnergy && !isExpired;
    // A bonus that ran out during a long step counts only for its share of the gap; in a shorter
    // step it still counts in full. With a share of 0.25, a x3 bonus adds (3 - 1) * 0.25 = 0.5 to
    // the factor.
    const bool endedInGap = isExpired && deltaTime >= FullRecalcMinDeltaTimeSec;
    const float share = endedInGap ? bonus.EffectValuePercent(now - deltaTime, now) : 1;
    factors.Add((bonus.EffectValue - 1) * share, bonus.ApplyForPassiveIncome(), bonus.ApplyForActiveIncome());
}

void ApplyShield(const ShieldsModel::ShieldData& shield, Sides& factors, WorldModifiers& modifiers) {
    using enum ShieldsModel::ShieldEffect;
    const bool isForAll = shield.Effect == AllIncomeFactor;
    factors.Add(shield.EffectValue - 1, isForAll || shield.Effect == PassiveIncomeFactor,
                isForAll || shield.Effect == ActiveIncomeFactor);
    modifiers.infinityEnergy |= shield.Effect == InfinityEnergy;
}

void ApplyPermanentUpgrade(PermanentUpgrade kind, float value, Sides& multipliers, WorldModifiers& modifiers) {
    using enum PermanentUpgrade;
    // Values of one kind are summed before they multiply the income: 0.5 and 0.25 give 1 + 0.5 +
    // 0.25 = 1.75.
    multipliers.Add(value, kind == PassiveIncomeFactor, kind == ActiveIncomeFactor);
    modifiers.angelGuardianValue += kind == AngelGuardianValue ? value : 0;
    modifiers.angelGuardianSpeed += kind == AngelGuardianGatherSpeed ? value : 0;
    modifiers.energyRechargeSpeed += kind == EnergyRechargeSpeed ? value : 0;
    modifiers.energyVolume += kind == EnergyVolume ? value : 0;
}

}  // namespace

WorldModifiers BaseIncome::Recalculate(const TarvelonWorldData& world, double currentTime, double deltaTime) const {
    TarvelonWorldState& state = *world.State;
    WorldModifiers modifiers;
    Sides factors{1, 1};
    Sides multipliers{1, 1};
    for (const auto& bonus : state.ActiveBonuses) {
        ApplyBonus(bonus, currentTime, deltaTime, factors, modifiers);
    }
    for (const auto& shieldId : _game.EquippedShieldIds()) {
        // An empty slot, or an id without shield data, adds nothing.
        if (const auto* shield = shieldId ? _shields.GetShieldData(*shieldId) : nullptr) {
            ApplyShield(*shield, factors, modifiers);
        }
    }
    for (const auto& [upgradeId, level] : _game.PermanentUpgrades()) {
        if (const auto* upgrade = _shop.GetPermanentUpgradesInfo(upgradeId)) {
            ApplyPermanentUpgrade(upgrade->UpgradeType, upgrade->GetValue(level), multipliers, modifiers);
        }
    }

    const Sides upgrades = SumUpgrades(world);
    const double base = world.Model.BaseValuePerSecond * state.WorldIncomeFactor;
    state.IncomePassiveBonusesFactor = factors.passive;
    state.IncomeActiveBonusesFactor = factors.active;
    state.BasePassiveIncomePerSecond = multipliers.passive * (upgrades.passive * base);
    state.BaseActiveIncomePerSecond = multipliers.active * (upgrades.active * base);
    return modifiers;
}

}  // namespace tarvelon
