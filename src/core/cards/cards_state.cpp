/*
 * Repairs a collection just read from the save, so that later code can rely on unique ids and
 * sensible counts.
 */
#include "core/cards/cards_state.h"

#include <algorithm>
#include <set>

namespace tarvelon {
namespace {

template <class State>
void KeepFirstOfEachId(std::vector<State>& states, std::string State::*id) {
    std::set<std::string> seen;
    // `insert` reports false for an id already seen: of a, b, a the second a goes.
    std::erase_if(states, [&](const State& state) { return !seen.insert(state.*id).second; });
}

}  // namespace

void CardsState::AfterRead(const JsonReader& /*reader*/) {
    KeepFirstOfEachId(Sets, &CardsSetState::SetId);
    KeepFirstOfEachId(Cards, &CardState::CardId);
    for (CardsSetState& set : Sets) {
        // Runs after duplicate cards are gone, since their number is the limit.
        set.NewCardsCount = std::clamp(set.NewCardsCount, 0, static_cast<int>(Cards.size()));
    }
    for (CardState& card : Cards) {
        // A record means that the card is owned, hence at least one copy.
        card.Amount = std::max(card.Amount, 1);
    }
}

}  // namespace tarvelon
