/*
 * Keeps the counts of owned cards and the progress of sets in one saved record. Opening a pack
 * draws cards, adds them to the record, saves it and then raises the events. A complete set pays
 * its gold once through the bonuses service, and spare copies can be spent by rarity. Draws and
 * spare copies go through `_available`, so they cover only sets that were unlocked when its lists
 * were built.
 */
#include "core/cards/cards_service.h"

#include <algorithm>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/shields/i_shields_service.h"
#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/saved_record.h"
#include "services/mmp.h"

namespace tarvelon {

CardsService::CardsService(const CollectibleCardsModel& model, TarvelonWorldDataProvider& worlds,
                           IGameStateDataProvider& gameState, ICurrentWorldDataProvider& world,
                           IWorldBonusesService& bonuses, IShieldsService& shields, IPreferences& preferences)
    : _model(model),
      _worlds(worlds),
      _bonuses(bonuses),
      _shields(shields),
      _preferences(preferences),
      _state(LoadRecord<CardsState>(preferences, SaveKey).value_or(CardsState())) {
    // Unlocking depends on worlds and chapters, so a change of either drops the lists, and the
    // next lookup rebuilds them.
    constexpr auto Reset = &AvailableCards::ResetAvailableCardsByRarityCash;
    _subscriptions += gameState.ActiveWorldChangeRequested.Subscribe(&_available, Reset);
    _subscriptions += world.WorldChapterChanged.Subscribe(&_available, Reset);
}

void CardsService::SaveState() {
    SaveRecord(_preferences, SaveKey, _state);
}

bool CardsService::IsSetUnlocked(std::string_view setId) const {
    const auto* const set = _model.GetSetById(setId);
    return set && IsSetUnlocked(*set);
}

bool CardsService::IsSetUnlocked(const CollectibleCardsModel::CollectibleCardsSet& set) const {
    // A set that has a record counts as unlocked whatever its requirements say. Gaining its first
    // card creates that record.
    return FindSetState(set.SetId) || IsMet(set.Requirements);
}

bool CardsService::IsSetFinished(std::string_view setId) const {
    const CardsSetState* const state = FindSetState(setId);
    return state && state->RewardCollected;
}

bool CardsService::FinishSetAndClaimReward(std::string_view setId) {
    if (!CanFinishSet(setId)) {
        return false;
    }
    // Marked before paying, so CanFinishSet already refuses this set while the reward is being
    // applied.
    SetStateOf(setId).RewardCollected = true;
    const auto& set = *_model.GetSetById(setId);
    // No reward event is raised, but the placement gets the gold reported to attribution.
    _bonuses.ApplyReward({Reward::Gold, static_cast<double>(set.FinishGoldReward)}, false, "cards", set.SetId,
                         "set reward");
    SaveState();
    return true;
}

bool CardsService::CanFinishSet(std::string_view setId) const {
    const auto* const set = _model.GetSetById(setId);
    return set && !IsSetFinished(setId) && UniqueSetCardsCount(setId) >= std::ssize(set->Cards);
}

int CardsService::UniqueSetCardsCount(std::string_view setId) const {
    const auto* const set = _model.GetSetById(setId);
    // Copies do not matter here: three of one card count as one towards the set.
    const auto isOwned = [this](const auto& card) { return CurrentCardsCount(card.CardId) > 0; };
    return set ? static_cast<int>(std::ranges::count_if(set->Cards, isOwned)) : 0;
}

int CardsService::CurrentCardsCount(std::string_view cardId) const {
    const CardState* const state = FindBy(_state.Cards, &CardState::CardId, cardId);
    return state ? state->Amount : 0;
}

int CardsService::CardsDuplicatesByRarity(CardRarity rarity) const {
    int duplicates = 0;
    for (const auto* card : _available.GetAvailableCardsByRarity(rarity)) {
        // The first copy is not spare, so cards held 4, 1 and 0 times give 3 + 0 + 0. The floor of
        // 0 keeps a card that is not owned from lowering the sum.
        duplicates = SaturatingAdd(duplicates, std::max(CurrentCardsCount(card->CardId) - 1, 0));
    }
    return duplicates;
}

bool CardsService::RemoveCardsDuplicatesByRarity(CardRarity rarity, int count) {
    // Checked in full before anything is taken, so a refusal leaves the counts untouched. A count
    // of 0 is accepted.
    if (count < 0 || CardsDuplicatesByRarity(rarity) < count) {
        return false;
    }
    int remaining = count;
    for (const auto* card : _available.GetAvailableCardsByRarity(rarity)) {
        if (CardState* const state = FindBy(_state.Cards, &CardState::CardId, card->CardId)) {
            // Taken in list order, leaving one copy of each card. To spend 4 from cards held 3 and
            // 5 times, 2 come from the first and 2 from the second, which leaves 1 and 3.
            const int taken = std::min(remaining, state->Amount - 1);
            state->Amount -= taken;
            remaining -= taken;
        }
    }
    mmp::on_cards_duplicates_spent(rarity, count);
    SaveState();
    return true;
}

bool CardsService::OpenCardsPack(int chestIndex) {
    const auto* const pack = ItemAt(_model.ActualCollectiblesModel().CardChestModels, chestIndex);
    if (!pack) {
        return false;
    }
    std::vector<std::string> ids;
    int firstCopies = 0;
    // The whole pack is drawn before its first card is added. If a new card comes up twice, only
    // the first counts as a first copy.
    for (const auto* card : Draw(*pack)) {
        const bool isFirst = AddCard(card->CardId);
        mmp::on_card_gained(card->CardId, card->Rarity, isFirst, 1);
        firstCopies += isFirst ? 1 : 0;
        ids.push_back(card->CardId);
    }
    // Saved before the events, so the cards are already in the record when listeners hear of them.
    SaveState();
    CardsPackOpened.Raise(ids);
    if (firstCopies > 0) {
        NewCardsAvailable.Raise(firstCopies);
    }
    return true;
}

bool CardsService::AddCard(std::string_view cardId) {
    if (CardState* const owned = FindBy(_state.Cards, &CardState::CardId, cardId)) {
        owned->Amount = SaturatingAdd(owned->Amount, 1);
        return false;
    }
    const auto* const card = _model.GetCardById(cardId);
    if (card) {
        // This also creates the set's record when there is none, which keeps the set unlocked from
        // now on.
        ++SetStateOf(card->SetId).NewCardsCount;
        _state.Cards.push_back({card->CardId, 1});
    }
    // True only for a first copy. A card already owned has returned false above, and an unknown id
    // gives false here and changes nothing.
    return card != nullptr;
}

int CardsService::TotalNewCardsCount() const {
    int total = 0;
    for (const auto& set : _model.ActualCollectiblesModel().CardSets) {
        total += GetSetNewCardsCount(set.SetId);
    }
    return total;
}

int CardsService::GetSetNewCardsCount(std::string_view setId) const {
    const CardsSetState* const state = FindSetState(setId);
    return state ? state->NewCardsCount : 0;
}

void CardsService::ResetSetNewCardsCount(std::string_view setId) {
    // SetStateOf would create a missing record, and a record alone makes IsSetUnlocked true.
    // Without this test, resetting the count would unlock the set.
    if (FindSetState(setId)) {
        SetStateOf(setId).NewCardsCount = 0;
    }
    SaveState();
}

bool CardsService::IsMet(const CollectibleCardsModel::UnlockRequirements& requirements) const {
    const auto [worldId, chapter] = requirements;
    if (worldId > 0 && !_worlds.IsWorldUnlocked(worldId)) {
        return false;
    }
    if (chapter <= 0) {
        return true;
    }
    const auto world = _worlds.GetWorldData(worldId, false);
    // A world in a later run passes whatever its current chapter. If chapter 3 is required, run 0
    // at chapter 2 fails, while run 1 at chapter 0 passes.
    return world && world->State && (world->State->RunIndex > 0 || world->State->CurrentChapter >= chapter);
}

AvailableCards::Cards CardsService::Draw(const CollectibleCardsModel::CardChestInfo& pack) const {
    const float rareDropFactor = _shields.CurrentBonusValue(ShieldsModel::ShieldEffect::CardsRareDropFactor);
    AvailableCards::Cards drawn;
    for (int i = 0; i < pack.CardsCount; ++i) {
        const CardRarity rarity = pack.RarityOf(random::Range(0.0f, 1.0f), rareDropFactor);
        // Goes by the rarity that was rolled, not by that of the card found in its place. Below
        // Epic only the card drawn just before is avoided, so A, B, A can still come up.
        const bool mayRepeat = drawn.empty() || rarity >= CardRarity::Epic;
        // Null means that no card is available at all. The slot is then skipped, and the pack
        // holds fewer cards than CardsCount.
        if (const auto* card =
                _available.GetRandomAvailableCardByRarity(rarity, mayRepeat ? "" : drawn.back()->CardId)) {
            drawn.push_back(card);
        }
    }
    return drawn;
}

const CardsSetState* CardsService::FindSetState(std::string_view setId) const {
    return FindBy(_state.Sets, &CardsSetState::SetId, setId);
}

// Adds a record when the set has none, so code that only wants to look should use FindSetState.
CardsSetState& CardsService::SetStateOf(std::string_view setId) {
    CardsSetState* const state = FindBy(_state.Sets, &CardsSetState::SetId, setId);
    return state ? *state : _state.Sets.emplace_back(CardsSetState{std::string(setId)});
}

}  // namespace tarvelon
