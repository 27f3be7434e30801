/*
 * Connects the bonus parts to the game: each offer gets its terms here, and every tick lets the
 * offers that are due open. While interaction is blocked, a tick resets offers instead, as does a
 * change of world. Gathering goes through the offer, which holds the value, or straight to the
 * shared payer. A bought permanent upgrade rescales amounts that were drawn before it.
 */
#include "core/bonuses/current_world_bonuses_service.h"

#include "core/cutscenes/i_cutscenes_service.h"
#include "core/remote_settings/i_remote_settings_provider.h"
#include "engine/numbers.h"

namespace tarvelon {
namespace {

// The lambda is stored in the terms and outlives this call. It refers to the service's own context
// and to the game model, not to locals, and anything added to it must live as long.
TimedOffer::Terms PresentTerms(const BonusContext& context) {
    const TarvelonGameModel& model = context.model;
    return {model.PresentAppearPeriodRange, model.PresentAcceptDelayRange, context.service.PresentAvailableChanged,
            [&] {
                // The range is in seconds of passive income: at 10 per second, a draw of 60 with
                // an upgrade factor of 1.5 gives 900.
                return context.DrawIncome(model.PresentIncomeFromIncomePerSecondFactorRange,
                                          PermanentUpgrade::PresentValue);
            }};
}

TimedOffer::Terms AdIncomeTerms(const BonusContext& context) {
    const TarvelonGameModel& model = context.model;
    return {model.ADIncomeAppearPeriodRange, model.ADIncomeAcceptDelayRange,
            context.service.ADIncomeBonusAvailableChanged, [&] {
                return context.DrawIncome(model.ADIncomeFromIncomePerSecondFactorRange,
                                          PermanentUpgrade::IncomeForAdsValue);
            }};
}

TimedOffer::Terms AdGoldTerms(const BonusContext& context) {
    const TarvelonGameModel& model = context.model;
    // Gold is drawn as it stands, without the passive income or an upgrade factor, so
    // OnPermanentUpgradeBought has nothing to scale for it.
    return {model.ADGoldAppearPeriodRange, model.ADGoldAcceptDelayRange, context.service.ADGoldBonusAvailableChanged,
            [&] { return model.ADGoldForADBonusRange.Evaluate(); }};
}

// No value is drawn, because the caller of GatherADBoosterBonus brings the reward.
TimedOffer::Terms AdBoosterTerms(const BonusContext& context) {
    return {context.model.ADBoosterAppearPeriodRange, context.model.ADBoosterAcceptDelayRange,
            context.service.ADBoosterBonusAvailableChanged};
}

}  // namespace

// The context receives *this before construction ends. The terms may already refer to the events,
// since these belong to the base class, which is complete before the first member is built.
CurrentWorldBonusesService::CurrentWorldBonusesService(const TarvelonGameModel& model, IShopService& shop,
                                                       ITimeProvider& time, ICurrentWorldDataProvider& world,
                                                       IGameStateDataProvider& gameState, ICutscenesService& cutscenes,
                                                       IRemoteSettingsProvider& remoteSettings,
                                                       IShieldsService& shields)
    : _cutscenes(cutscenes),
      _remoteSettings(remoteSettings),
      _context{*this, model, shop, time, world, gameState, shields},
      _present(_payer, PresentTerms(_context)),
      _adIncome(_payer, AdIncomeTerms(_context)),
      _adGold(_payer, AdGoldTerms(_context)),
      _adBooster(_payer, AdBoosterTerms(_context)) {
    using Self = CurrentWorldBonusesService;
    _subscriptions += gameState.ActiveWorldChanged.Subscribe(this, &Self::OnWorldChanged);
    _subscriptions += gameState.PermanentUpgradeBought.Subscribe(this, &Self::OnPermanentUpgradeBought);
    _subscriptions += shop.RewardAcquired.Subscribe([this](const RewardSet& rewards, Text offerId) {
        _payer.Apply(rewards, true, {"inapp", offerId});
    });
}

void CurrentWorldBonusesService::Tick() {
    if (IsInteractionBlocked()) {
        // Runs on every blocked tick, so the reset has to bear repeating; Reject, for one, does
        // nothing once no prayer is open.
        ResetOffers();
        return;
    }
    _donates.StartIfDue();
    _present.OpenIfDue();
    _adIncome.OpenIfDue();
    _adGold.OpenIfDue();
    // The setting is consulted only after the remote settings report that they are initialised;
    // until then no booster offer opens.
    if (_remoteSettings.IsInit() && _remoteSettings.AllowBoostersForAD()) {
        _adBooster.OpenIfDue();
    }
    _prayers.OpenIfDue();
    _angel.ReportChange();
}

bool CurrentWorldBonusesService::GatherPresentBonus(bool doubled) {
    // The value is read before Gather runs, so it is the open offer's: 50 pays 50, or 100 when
    // doubled, and the source name tells the two apart.
    return _present.Gather({Reward::InGameCurrency, _present.Value() * (doubled ? 2 : 1)},
                           {doubled ? "present_ad" : "present"});
}

bool CurrentWorldBonusesService::GatherADIncomeBonus() {
    return _adIncome.Gather({Reward::InGameCurrency, _adIncome.Value()}, {"ad"});
}

int CurrentWorldBonusesService::ADGoldBonusValue() const {
    // Only the reported figure is converted to int; GatherADGoldBonus pays the value as drawn.
    return Saturate(_adGold.Value());
}

bool CurrentWorldBonusesService::GatherADGoldBonus() {
    return _adGold.Gather({Reward::Gold, _adGold.Value()}, {"ad", "watch ad for hard"});
}

bool CurrentWorldBonusesService::GatherADBoosterBonus(const RewardInfo& reward) {
    return _adBooster.Gather(reward, {"ad", "fortune wheel"});
}

bool CurrentWorldBonusesService::GatherQuickTimeADBoosterBonus(Text boosterId) {
    // No timed offer is involved. An empty id is turned down before the payer is reached.
    return !boosterId.empty() && _payer.Apply({Reward::Booster, 1, boosterId}, true, {"ad", "quick time booster"});
}

bool CurrentWorldBonusesService::ApplyReward(const RewardInfo& rewardInfo, bool withCallback, Text placement,
                                             Text sourceId, Text actionName) {
    return _payer.Apply(rewardInfo, withCallback, {placement, sourceId, actionName});
}

bool CurrentWorldBonusesService::ApplyRewards(const RewardSet& rewardSet, bool withCallback, Text placement,
                                              Text sourceId, Text actionName) {
    _payer.Apply(rewardSet, withCallback, {placement, sourceId, actionName});
    return true;
}

bool CurrentWorldBonusesService::IsInteractionBlocked() const {
    return !_context.world.CanInteract() || _cutscenes.IsCutSceneRunningOrLoading();
}

// The gold and booster offers are left as they are, both on a blocked tick and on a change of
// world.
void CurrentWorldBonusesService::ResetOffers() {
    _donates.Reset();
    _present.Redraw();
    _adIncome.Redraw();
    _prayers.Reject();
}

void CurrentWorldBonusesService::OnWorldChanged() {
    ResetOffers();
    // Takes the new world's angel as the baseline, so the next ReportChange raises no event for a
    // difference between two worlds.
    _angel.TakeAsReported();
}

void CurrentWorldBonusesService::OnPermanentUpgradeBought(Text upgradeId, PermanentUpgrade kind, int /*newLevel*/) {
    // Amounts drawn earlier contain the old factor, so they are multiplied by the growth alone:
    // with a growth of 1.25, an angel's reward of 200 becomes 250. Multiplying by the whole new
    // factor would count the old one twice.
    const float growth = _context.factors.GrowthFrom(upgradeId);
    switch (kind) {
        case PermanentUpgrade::PresentValue:
            _present.Scale(growth);
            break;
        case PermanentUpgrade::IncomeForAdsValue:
            _adIncome.Scale(growth);
            break;
        case PermanentUpgrade::HollyPrayersDuration:
            _prayers.Scale(&HeavenlyPrayers::Offer::duration, growth);
            break;
        case PermanentUpgrade::HollyPrayersFactor:
            _prayers.Scale(&HeavenlyPrayers::Offer::incomeFactor, growth);
            break;
        case PermanentUpgrade::AngelGuardianValue:
            _context.State().AngelGuardianReward *= growth;
            break;
        // Other upgrades have no drawn amount here that would need adjusting.
        default:
            break;
    }
}

}  // namespace tarvelon
