#pragma once

#include <string>
#include <vector>

#include "engine/record.h"

namespace tarvelon {

class JsonReader;

struct CardsSetState {
    std::string SetId;
    /// First copies that the player has not looked at yet.
    int NewCardsCount = 0;
    bool RewardCollected = false;
    TARVELON_RECORD(SetId, NewCardsCount, RewardCollected)
};

struct CardState {
    std::string CardId;
    int Amount = 0;
    TARVELON_RECORD(CardId, Amount)
};

/// The saved collection. Records of cards that the game does not have are kept, since another variant may have them.
struct CardsState {
    std::vector<CardsSetState> Sets;
    std::vector<CardState> Cards;
    TARVELON_RECORD(Sets, Cards)

    /// Keeps the first record of each id, and brings the counts into range.
    void AfterRead(const JsonReader& reader);
};

}  // namespace tarvelon
