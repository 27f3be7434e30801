#pragma once

#include "engine/interface.h"

namespace tarvelon {

/// One row. Ranks count from 1.
struct LeaderboardUserRecord {
    static constexpr int PlayerID = -1;

    int Rank = 0;
    /// The rival's index in the registry, or `PlayerID`.
    int Id = 0;
    int Score = 0;
    /// Where the player would end without another point; -1 for a rival.
    int FinalRank = -1;

    bool IsPlayer() const { return Id == PlayerID; }
    bool operator==(const LeaderboardUserRecord&) const = default;
};

/// The rivals and the player, best first. Ties go to the player.
class ILeaderboard : public Interface {
public:
    virtual int RecordsCount() const = 0;
    virtual LeaderboardUserRecord GetRecord(int index) const = 0;
    virtual int PlayerRank() const = 0;
    virtual int FinalPlayerRank() const = 0;
};

}  // namespace tarvelon
