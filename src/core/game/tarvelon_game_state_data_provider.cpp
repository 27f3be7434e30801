/*
 * Keeps the state that outlives a single world, split over two stores. The game state record holds
 * shields, permanent upgrades and bonus usages, and the preferences hold settings, flags, counters
 * and the last campaign. Changes to the record by the player's actions end in SaveState, while the
 * other setters write the preferences directly. A world switch pauses processing and raises one
 * event before the id changes and one after. On construction the upgrade levels are clamped before
 * the cached cost factor is worked out from them.
 */
#include "core/game/tarvelon_game_state_data_provider.h"

#include <algorithm>

#include "core/shop/shop_model.h"
#include "core/state/tarvelon_states_loader.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "engine/log.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/saved_record.h"
#include "engine/text.h"
#include "services/audio/i_audio_service.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

// The saved values live under these names. Renaming one cuts players off from what they have
// saved, and the getter falls back to its default.
constexpr std::string_view MusicOnKey = "MusicOn";
constexpr std::string_view SoundsOnKey = "SoundsOn";
constexpr std::string_view VibrationOnKey = "VibrationOn";
constexpr std::string_view SessionNumberKey = "SessionNumber";
constexpr std::string_view MainWorldIdKey = "MainWorldId";
constexpr std::string_view WasGameFinishedKey = "WasGameFinished";
constexpr std::string_view LastPrayersBonusKey = "LastPrayersBonus";
constexpr std::string_view FreeChestLastOpenTimeKey = "FreeChestLastOpenTime";
constexpr std::string_view LastFocusedExtraWorldIdKey = "LastFocusedExtraWorldId";
constexpr std::string_view MaxFocusedExtraWorldIdKey = "MaxFocusedExtraWorldId";

// A flag "Intro" is kept as "Flag_Intro"; the prefix keeps flags apart from the fixed keys above.
std::string FlagKey(std::string_view flag) {
    return fmt::format("Flag_{}", flag);
}

std::string PrayersBonusUsagesKey(std::string_view bonusId) {
    return fmt::format("PrayersBonusUsages_{}", bonusId);
}

}  // namespace

TarvelonGameStateDataProvider::TarvelonGameStateDataProvider(const ShopModel& shopModel, ITimeProvider& time,
                                                             TarvelonWorldDataProvider& worlds,
                                                             TarvelonStatesLoader& statesLoader, IAudioService& audio,
                                                             IPreferences& preferences)
    : _shopModel(shopModel),
      _time(time),
      _worlds(worlds),
      _statesLoader(statesLoader),
      _audio(audio),
      _preferences(preferences),
      _state(*statesLoader.LoadOrCreateGameState(true)),
      _currentWorldId(SavedActiveWorldId()) {
    // The preferences store what is on and the audio service takes what is muted, hence the
    // negation. Vibration is passed on as it is.
    audio.SetMuteMusic(!IsMusicOn());
    audio.SetMuteSound(!IsSoundOn());
    audio.SetVibrate(IsVibrationOn());
    ClampPermanentUpgrades();
    // Not in the list above: it counts the upgrades as clamped.
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
    _sceneUpgradesCostFactor = LeftAfterDiscounts(PermanentUpgrade::ReduceSceneUpgradesCosts);
    // Counted on construction, so building a second provider in one run would count that run
    // twice.
    CountUp(SessionNumberKey);
    _clockWentBack = time.WentBack.Subscribe(this, &TarvelonGameStateDataProvider::FollowTheClockBack);
}

// Runs from the constructor's initializer list, so it may use only members that are set by then:
// the loader, the worlds and, through MainWorldId, the preferences.
int TarvelonGameStateDataProvider::SavedActiveWorldId() const {
    const int worldId = _statesLoader.ActiveWorldIndex();
    if (_worlds.Registry().GetWorldModel(worldId)) {
        return worldId;
    }
    log::Error("There is no world {}; going on in world {}", worldId, MainWorldId());
    return MainWorldId();
}

// The saved id is checked against the campaigns on each call, and StartMainWorldId stands in for
// one that is not among them. The replacement is not written back.
int TarvelonGameStateDataProvider::MainWorldId() const {
    const int worldId = _preferences.GetInt(MainWorldIdKey);
    const bool isCampaign = Contains(_worlds.Registry().AvailableCampaignWorldsIds(), worldId);
    return isCampaign ? worldId : TarvelonWorldDataProvider::StartMainWorldId;
}

bool TarvelonGameStateDataProvider::SwitchToWorld(int worldId) {
    if (worldId == _currentWorldId || !Contains(_worlds.AvailableWorldIds(), worldId)) {
        return false;
    }
    // Asked before GetWorldData is called with true, because that call may create the state and
    // every visit would then look like a return.
    const bool isFirstVisit = !_worlds.HasWorldState(worldId);
    const auto world = _worlds.GetWorldData(worldId, true);
    if (!world) {
        log::Error("Cannot switch to world {}: it has no model", worldId);
        return false;
    }
    // Set only after the refusals, so a failed switch does not leave income standing still.
    // Nothing in this method clears it again.
    _isProcessingPaused = true;
    // MainWorldId names the new campaign before either event is raised, although CurrentWorldId
    // still gives the old world during the first. Entering an extra world leaves MainWorldId
    // alone, so it still leads back to the campaign.
    if (world->Model.IsMainWorld) {
        EnterCampaign(worldId, isFirstVisit);
    }
    ActiveWorldChangeRequested.Raise(worldId);
    _currentWorldId = worldId;
    ActiveWorldChanged.Raise(worldId);
    return true;
}

void TarvelonGameStateDataProvider::EnterCampaign(int worldId, bool isFirstVisit) {
    SaveInt(_preferences, MainWorldIdKey, worldId);
    // Only the first visit is reported, so coming back does not announce the campaign's start and
    // its chapter 0 again.
    if (isFirstVisit) {
        mmp::update_global_params(worldId, 0, 0);
        mmp::world(worldId, WorldType::Campaign, mmp::TutorialAction::start);
        mmp::on_chapter_unlocked(worldId, 0);
    }
}

int TarvelonGameStateDataProvider::NewAvailableExtraWorldId() const {
    constexpr int None = -1;
    if (!_worlds.HasWorldState(TarvelonWorldDataProvider::StartMainWorldId)) {
        return None;
    }
    // Every id up to the highest focused one counts as shown. After 12 was focused, extra world 13
    // can be offered but 11 cannot, even if it was never started, so a new extra world needs a
    // higher id than those before it.
    const int lastShown = _preferences.GetInt(MaxFocusedExtraWorldIdKey);
    for (const auto& world : _worlds.Registry().WorldModels) {
        if (world.IsExtraWorld() && world.WorldId > lastShown && !_worlds.HasWorldState(world.WorldId)) {
            const auto required = _worlds.GetWorldData(world.MainWorldIdRequired, false);
            // The required campaign may have no state yet, so that is checked before its chapter
            // is read. Where chapter 3 is required, chapters 3 and 4 both pass.
            if (required && required->State && required->CurrentChapterId() >= world.MainWorldChapterIdRequired) {
                return world.WorldId;
            }
        }
    }
    return None;
}

int TarvelonGameStateDataProvider::FocusedExtraWorldId() const {
    return _preferences.GetInt(LastFocusedExtraWorldIdKey);
}

void TarvelonGameStateDataProvider::SetFocusedExtraWorldId(int worldId) {
    // The highest id only goes up, while the last one follows each call: focusing 12 and then 11
    // leaves 12 as the highest and 11 as the last.
    if (_preferences.GetInt(MaxFocusedExtraWorldIdKey) < worldId) {
        _preferences.SetInt(MaxFocusedExtraWorldIdKey, worldId);
    }
    SaveInt(_preferences, LastFocusedExtraWorldIdKey, worldId);
}

int TarvelonGameStateDataProvider::SessionNumber() const {
    return _preferences.GetInt(SessionNumberKey);
}

bool TarvelonGameStateDataProvider::WasGameFinished() const {
    return _preferences.GetInt(WasGameFinishedKey) != 0;
}

void TarvelonGameStateDataProvider::SetWasGameFinished(bool wasFinished) {
    SaveInt(_preferences, WasGameFinishedKey, wasFinished);
}

bool TarvelonGameStateDataProvider::HasFlag(std::string_view flag) const {
    // Only 1 counts as set. SetFlag stores any number, so a flag given 2 reads as not set.
    return _preferences.GetInt(FlagKey(flag)) == 1;
}

void TarvelonGameStateDataProvider::SetFlag(std::string_view flag, int value) {
    SaveInt(_preferences, FlagKey(flag), value);
}

bool TarvelonGameStateDataProvider::IsMusicOn() const {
    // The default of 1 means that music is on until it is switched off; sound and vibration work
    // the same way.
    return _preferences.GetInt(MusicOnKey, 1) != 0;
}

void TarvelonGameStateDataProvider::SetIsMusicOn(bool isOn) {
    _audio.SetMuteMusic(!isOn);
    SaveInt(_preferences, MusicOnKey, isOn);
}

bool TarvelonGameStateDataProvider::IsSoundOn() const {
    return _preferences.GetInt(SoundsOnKey, 1) != 0;
}

void TarvelonGameStateDataProvider::SetIsSoundOn(bool isOn) {
    _audio.SetMuteSound(!isOn);
    SaveInt(_preferences, SoundsOnKey, isOn);
}

bool TarvelonGameStateDataProvider::IsVibrationOn() const {
    return _preferences.GetInt(VibrationOnKey, 1) != 0;
}

void TarvelonGameStateDataProvider::SetIsVibrationOn(bool isOn) {
    _audio.SetVibrate(isOn);
    SaveInt(_preferences, VibrationOnKey, isOn);
}

int TarvelonGameStateDataProvider::PrayersBonusUsagesCount(std::string_view bonusId) const {
    return std::max(_preferences.GetInt(PrayersBonusUsagesKey(bonusId)), 0);
}

void TarvelonGameStateDataProvider::IncrementPrayersBonusUsagesCount(std::string_view bonusId) {
    // An empty id would be counted under the bare prefix, a key that belongs to no bonus.
    if (bonusId.empty()) {
        log::Error("Cannot increment null bonus id!");
        return;
    }
    CountUp(PrayersBonusUsagesKey(bonusId));
}

std::string TarvelonGameStateDataProvider::LastPrayersBonusId() const {
    return _preferences.GetString(LastPrayersBonusKey);
}

void TarvelonGameStateDataProvider::SetLastPrayersBonusId(std::string_view bonusId) {
    SaveText(_preferences, LastPrayersBonusKey, bonusId);
}

// Takes the time since the last opening from the shop's timeout. With a timeout of 3600 and a
// chest opened at 10000, 2600 seconds are left at 11000, and at 14000 the result is -400, so the
// chest is there. At exactly 0 it is not there yet.
float TarvelonGameStateDataProvider::FreeChestTimeout() const {
    constexpr double Never = -1;
    const auto saved = ParseNumber<double>(Trim(_preferences.GetString(FreeChestLastOpenTimeKey)));
    // A missing, unreadable or out-of-range time counts as -1, just before the clock's zero, so
    // the chest is there once the clock has reached the timeout.
    const double lastOpenTime = saved && IsGameTime(*saved) ? *saved : Never;
    return static_cast<float>(_shopModel.FreeChestTimeoutSeconds - (_time.TotalSeconds() - lastOpenTime));
}

bool TarvelonGameStateDataProvider::SetFreeChestOpened() {
    if (!IsFreeChestAvailable()) {
        return false;
    }
    SaveText(_preferences, FreeChestLastOpenTimeKey, NumberText(_time.TotalSeconds()));
    return true;
}

bool TarvelonGameStateDataProvider::CanUseDoubleActiveIncomeBonus() {
    // Even this question changes the record, but only in memory; the cleared list is written with
    // the next SaveState.
    _state.ClearOutdatedActiveIncomeUsages(_time.TotalSeconds(), OneDaySeconds);
    return true;
}

bool TarvelonGameStateDataProvider::CanUseDoublePassiveIncomeBonus() {
    _state.ClearOutdatedPassiveIncomeUsages(_time.TotalSeconds(), OneDaySeconds);
    return true;
}

bool TarvelonGameStateDataProvider::AddActiveIncomeBonusUsage() {
    // Clearing before adding keeps the saved list from growing without end.
    _state.ClearOutdatedActiveIncomeUsages(_time.TotalSeconds(), OneDaySeconds);
    _state.DoubleActiveIncomeUsagesTime.push_back(_time.TotalSeconds());
    SaveState();
    return true;
}

bool TarvelonGameStateDataProvider::AddPassiveIncomeBonusUsage() {
    _state.ClearOutdatedPassiveIncomeUsages(_time.TotalSeconds(), OneDaySeconds);
    _state.DoublePassiveIncomeUsagesTime.push_back(_time.TotalSeconds());
    SaveState();
    return true;
}

std::optional<std::string> TarvelonGameStateDataProvider::GetEquippedShieldId(int index) const {
    const auto* socket = ItemAt(_state.EquippedShieldIds, index);
    // A socket that does not exist and an empty one look the same to the caller.
    return socket ? *socket : std::nullopt;
}

void TarvelonGameStateDataProvider::SetEquippedShieldId(std::optional<std::string> shieldId, int index) {
    if (index < 0) {
        log::Error("Cannot equip a shield in socket {}", index);
        return;
    }
    auto& sockets = _state.EquippedShieldIds;
    // The list grows to reach the socket and never shrinks. With two sockets, index 4 gives max(2,
    // 5) = 5, the added ones being empty, and index 0 keeps both.
    sockets.resize(std::max(std::ssize(sockets), std::ptrdiff_t{index} + 1));
    // Has to come before the move below, which takes the id out of shieldId. When a socket is
    // being emptied there is no id, which equals no entry, so nothing is erased.
    std::erase(_state.NewShieldIds, shieldId);
    sockets.at(index) = std::move(shieldId);
    SaveState();
}

bool TarvelonGameStateDataProvider::UnlockShield(const std::string& shieldId) {
    if (Contains(_state.UnlockedShieldIds, shieldId)) {
        return false;
    }
    _state.UnlockedShieldIds.push_back(shieldId);
    // The shield stays in this second list until it is equipped or ResetShieldNewStatus is called
    // for it.
    _state.NewShieldIds.push_back(shieldId);
    SaveState();
    return true;
}

// The id is a copy so that a caller may pass an element of the list of new shields itself. Through
// a reference, std::erase would move another id into it while still comparing.
void TarvelonGameStateDataProvider::ResetShieldNewStatus(std::string shieldId) {
    if (std::erase(_state.NewShieldIds, shieldId) > 0) {
        SaveState();
    }
}

bool TarvelonGameStateDataProvider::UnlockShieldSocket(int socketIndex) {
    if (IsShieldSocketUnlocked(socketIndex)) {
        return false;
    }
    _state.UnlockedShieldSockets.push_back(socketIndex);
    SaveState();
    return true;
}

bool TarvelonGameStateDataProvider::IsShieldSocketUnlocked(int socketIndex) const {
    return Contains(_state.UnlockedShieldSockets, socketIndex);
}

int TarvelonGameStateDataProvider::GetPermanentUpgradeLevel(std::string_view upgradeId) const {
    return _state.GetPermanentUpgradeLevel(upgradeId);
}

bool TarvelonGameStateDataProvider::IncreasePermanentUpgradeLevel(const std::string& upgradeId) {
    const auto* upgrade = _shopModel.GetPermanentUpgradesInfo(upgradeId);
    if (!upgrade) {
        return false;
    }
    const int level = _state.IncreasePermanentUpgradeLevel(upgradeId);
    SaveState();
    // The cached factor depends on the levels, so it is refreshed after each purchase, and before
    // the event, so that listeners find both the new level and the new factor.
    _sceneUpgradesCostFactor = LeftAfterDiscounts(PermanentUpgrade::ReduceSceneUpgradesCosts);
    PermanentUpgradeBought.Raise(upgradeId, upgrade->UpgradeType, level);
    return true;
}

float TarvelonGameStateDataProvider::PermanentUpgradesCostFactor() const {
    return LeftAfterDiscounts(PermanentUpgrade::ReducePermanentUpgradesCosts);
}

int TarvelonGameStateDataProvider::GetCheapestPermanentUpgradeCost() const {
    const float costFactor = PermanentUpgradesCostFactor();
    int cheapest = std::numeric_limits<int>::max();
    for (const auto& upgrade : _shopModel.PermanentUpgrades) {
        if (!upgrade.Disabled) {
            // The price is that of the next level: an upgrade at level 2 is asked for level 3.
            cheapest = std::min(cheapest, upgrade.CalcPrice(GetPermanentUpgradeLevel(upgrade.Id) + 1, costFactor));
        }
    }
    return cheapest;
}

// Fits saved levels to the shop's present limits: under a MaxLevel of 5, a saved 7 becomes 5 and
// -2 becomes 0. Upgrades that the shop does not list keep their level. Nothing is saved here.
void TarvelonGameStateDataProvider::ClampPermanentUpgrades() {
    for (auto& owned : _state.PermanentUpgrades) {
        if (const auto* upgrade = _shopModel.GetPermanentUpgradesInfo(owned.UpgradeId)) {
            owned.Level = std::clamp(owned.Level, 0, upgrade->MaxLevel);
        }
    }
}

// Discounts of one kind add up rather than multiply: values of 0.1 and 0.25 leave 1 - 0.1 - 0.25 =
// 0.65 of the price.
float TarvelonGameStateDataProvider::LeftAfterDiscounts(PermanentUpgrade kind) const {
    float factor = 1;
    for (const auto& upgrade : _shopModel.PermanentUpgrades) {
        if (upgrade.UpgradeType == kind) {
            factor -= upgrade.GetValue(GetPermanentUpgradeLevel(upgrade.Id));
        }
    }
    return factor;
}

void TarvelonGameStateDataProvider::CountUp(std::string_view key) {
    // A negative saved count starts again from 0, so -5 becomes 1, and a count at the top of the
    // range stays there instead of overflowing.
    SaveInt(_preferences, key, SaturatingAdd(std::max(_preferences.GetInt(key), 0), 1));
}

void TarvelonGameStateDataProvider::SaveState() {
    _statesLoader.SaveGameState(_state);
}

// Moves the saved moments along when the clock goes back. Left alone, a chest opened at 10000 with
// a timeout of 3600 would show 9600 seconds to wait once the clock read 4000, and bonus usages
// would outlast their day.
void TarvelonGameStateDataProvider::FollowTheClockBack(const ClockWentBack& back) {
    // Without a readable time there is nothing to move, and FreeChestTimeout already treats that
    // as never opened.
    if (const auto opened = ParseNumber<double>(Trim(_preferences.GetString(FreeChestLastOpenTimeKey)))) {
        SaveText(_preferences, FreeChestLastOpenTimeKey, NumberText(back.Start(*opened)));
    }
    for (auto* usages : {&_state.DoubleActiveIncomeUsagesTime, &_state.DoublePassiveIncomeUsagesTime}) {
        std::ranges::transform(*usages, usages->begin(), [&back](double time) { return back.Start(time); });
    }
    SaveState();
}

}  // namespace tarvelon
