/*
 * Carries out the shield rules on top of the game state, which stores what is equipped, unlocked
 * and new. Changes go to the game state first and are announced by an event afterwards, so a
 * listener that asks the service sees the new state. The random prizes start from a list of locked
 * shields sorted by tier, and the bonus is worked out from the sockets at each call. Equipped
 * shields are also reported for attribution, once it has started and after each change.
 */
#include "core/shields/shields_service.h"

#include "core/game/i_game_state_data_provider.h"
#include "core/shop/shop_model.h"
#include "engine/random.h"
#include "engine/waits.h"
#include "services/mmp.h"

namespace tarvelon {
namespace {

using Shields = std::vector<ShieldsModel::ShieldData>;

// Both bounds are included, so passing the same tier twice leaves that tier alone.
void KeepTiers(Shields& shields, int lowest, int highest) {
    std::erase_if(shields,
                  [=](const auto& shield) { return shield.RarityTier < lowest || shield.RarityTier > highest; });
}

}  // namespace

ShieldsService::ShieldsService(const ShieldsModel& model, const ShopModel& shopModel,
                               IGameStateDataProvider& gameStateDataProvider)
    : _model(model), _shopModel(shopModel), _gameState(gameStateDataProvider) {}

// Without this call, shields equipped in an earlier session would go unreported until the player
// next changes one.
void ShieldsService::Initialize() {
    _tasks.Start(ReportOnceAttributionStarts());
}

std::string ShieldsService::GetEquippedShieldId(int socketIndex) const {
    return _gameState.GetEquippedShieldId(socketIndex).value_or("");
}

const ShieldsModel::ShieldData* ShieldsService::GetEquippedShieldModel(int socketIndex) const {
    const auto* const socket = ItemAt(_gameState.EquippedShieldIds(), socketIndex);
    // There are two things to check: the index may lie outside the list, and a listed socket may
    // be empty. An id that the model does not know gives null as well.
    return socket && *socket ? _model.GetShieldData(**socket) : nullptr;
}

int ShieldsService::EquippedShieldsCount() const {
    int count = 0;
    for (int socket = 0; socket < SocketsCount(); ++socket) {
        count += GetEquippedShieldId(socket).empty() ? 0 : 1;
    }
    return count;
}

void ShieldsService::SetEquippedShieldId(std::string shieldId, int socketIndex) {
    // A shield sits in one socket at most, so its old socket is emptied first. Moving one from
    // socket 0 to 2 raises EquippedShieldChanged twice: with an empty id for 0, then with the
    // shield for 2. An empty id is found in no socket, so clearing a socket skips this step.
    if (const auto previous = SocketOf(shieldId); previous && previous != socketIndex) {
        PutInSocket({}, *previous);
    }
    PutInSocket(shieldId, socketIndex);
    ReportEquippedShields();
}

bool ShieldsService::IsSocketUnlocked(int socketIndex) const {
    const int* const price = ItemAt(_shopModel.ShieldSocketsUnlockPrices, socketIndex);
    // With prices 0 and 500, socket 0 is open, socket 1 depends on the game state, and socket 2,
    // having no price, is open too.
    return !price || *price <= 0 || _gameState.IsShieldSocketUnlocked(socketIndex);
}

bool ShieldsService::UnlockSocket(int socketIndex) {
    if (IsSocketUnlocked(socketIndex) || !_gameState.UnlockShieldSocket(socketIndex)) {
        return false;
    }
    NewSocketUnlocked.Raise(socketIndex);
    return true;
}

const std::vector<std::string>& ShieldsService::UnlockedShieldIds() const {
    return _gameState.UnlockedShieldIds();
}

bool ShieldsService::UnlockShield(const std::string& shieldId) {
    if (!_gameState.UnlockShield(shieldId)) {
        return false;
    }
    NewShieldUnlocked.Raise(shieldId);
    return true;
}

const std::vector<std::string>& ShieldsService::NewShieldIds() const {
    return _gameState.NewShieldIds();
}

void ShieldsService::ResetShieldNewStatus(const std::string& shieldId) {
    _gameState.ResetShieldNewStatus(shieldId);
}

std::string ShieldsService::GetRandomLockedShieldId(bool upperTier) const {
    Shields candidates = LockedShieldsByTier();
    if (!candidates.empty()) {
        const int lowest = candidates.front().RarityTier;
        // The list is sorted, so its ends show whether more than one tier is left. Locked tiers 1,
        // 1, 2, 3 give tier 2 when the upper tier is asked for; if only tier 1 is left, it stays
        // 1.
        const int tier = upperTier && candidates.back().RarityTier != lowest ? lowest + 1 : lowest;
        KeepTiers(candidates, tier, tier);
    }
    return candidates.empty() ? std::string() : random::Pick(candidates).ShieldId;
}

std::pair<std::string, std::string> ShieldsService::GetTwoRandomLockedShieldIds() const {
    Shields candidates = LockedShieldsByTier();
    if (candidates.size() > 1) {
        const int lowest = candidates[0].RarityTier;
        // The second candidate shows whether the lowest tier can supply both prizes. Tiers 1, 1, 2
        // keep only tier 1, while 1, 2, 2 keep them all.
        KeepTiers(candidates, lowest, candidates[1].RarityTier == lowest ? lowest : lowest + 1);
        random::Shuffle(candidates);
    }
    // Shuffling ignores tiers, so a pair that came out as 1 and 2 is turned round to put the
    // better prize first.
    if (candidates.size() > 1 && candidates[1].RarityTier > candidates[0].RarityTier) {
        std::swap(candidates[0], candidates[1]);
    }
    // Pads with blank shields: the second id is empty when one candidate is left, and both are
    // when there is none.
    candidates.resize(2);
    return {candidates[0].ShieldId, candidates[1].ShieldId};
}

float ShieldsService::CurrentBonusValue(ShieldsModel::ShieldEffect effect, float defaultValue) const {
    // Below zero means that no matching shield has been met. The first match is taken whole and
    // later ones add only their part above 1, so 1.5, 1.2 and 1.1 make 1.8.
    float combined = -1;
    for (int socket = 0; socket < SocketsCount(); ++socket) {
        if (const auto* shield = GetEquippedShieldModel(socket); shield && shield->Effect == effect) {
            combined = combined < 0 ? shield->EffectValue : combined + (shield->EffectValue - 1);
        }
    }
    return combined > 0 ? combined : defaultValue;
}

std::optional<int> ShieldsService::SocketOf(const std::string& shieldId) const {
    for (int socket = 0; socket < SocketsCount() && !shieldId.empty(); ++socket) {
        if (GetEquippedShieldId(socket) == shieldId) {
            return socket;
        }
    }
    return std::nullopt;
}

void ShieldsService::PutInSocket(const std::string& shieldId, int socketIndex) {
    _gameState.SetEquippedShieldId(shieldId.empty() ? std::nullopt : std::optional(shieldId), socketIndex);
    EquippedShieldChanged.Raise(shieldId, socketIndex);
}

// Works on a copy, as the model must keep its full list. Callers rely on the ascending order to
// read the lowest tier at the front and the highest at the back.
Shields ShieldsService::LockedShieldsByTier() const {
    Shields locked = _model.Shields;
    std::erase_if(locked, [this](const auto& shield) { return IsShieldUnlocked(shield.ShieldId); });
    std::ranges::stable_sort(locked, {}, &ShieldsModel::ShieldData::RarityTier);
    return locked;
}

Task<> ShieldsService::ReportOnceAttributionStarts() {
    co_await WaitUntil([] { return mmp::is_initialized(); });
    ReportEquippedShields();
}

void ShieldsService::ReportEquippedShields() const {
    // The sockets are spelled out one by one, so a change to SocketsCount needs a change here too.
    mmp::update_global_shields(GetEquippedShieldId(0), GetEquippedShieldId(1), GetEquippedShieldId(2));
}

}  // namespace tarvelon
