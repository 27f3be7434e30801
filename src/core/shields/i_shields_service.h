#pragma once

#include <utility>

#include "core/shields/shields_model.h"
#include "engine/event.h"
#include "engine/interface.h"

namespace tarvelon {

/// The shields that the player owns and the sockets in which they take effect. An empty id means no shield.
/// Every change is saved at once.
class IShieldsService : public Interface {
public:
    static constexpr int SocketsCount() { return 3; }

    virtual const ShieldsModel& Model() const = 0;

    virtual std::string GetEquippedShieldId(int socketIndex) const = 0;
    virtual const ShieldsModel::ShieldData* GetEquippedShieldModel(int socketIndex) const = 0;
    virtual int EquippedShieldsCount() const = 0;
    virtual bool IsShieldEquipped(const std::string& shieldId) const = 0;

    /// Replaces what the socket held, and takes the shield out of any other socket.
    virtual void SetEquippedShieldId(std::string shieldId, int socketIndex) = 0;

    virtual bool IsSocketUnlocked(int socketIndex) const = 0;

    /// False when it is open already. The caller takes the gold.
    virtual bool UnlockSocket(int socketIndex) = 0;

    virtual const std::vector<std::string>& UnlockedShieldIds() const = 0;
    bool IsShieldUnlocked(std::string_view shieldId) const { return Contains(UnlockedShieldIds(), shieldId); }

    /// False when it is owned already.
    virtual bool UnlockShield(const std::string& shieldId) = 0;

    /// Owned, but not yet looked at.
    virtual const std::vector<std::string>& NewShieldIds() const = 0;
    bool IsShieldNew(std::string_view shieldId) const { return Contains(NewShieldIds(), shieldId); }
    int NewShieldsCount() const { return static_cast<int>(NewShieldIds().size()); }
    virtual void ResetShieldNewStatus(const std::string& shieldId) = 0;

    /// One of the lowest tier that is still locked, or of the tier right above it.
    virtual std::string GetRandomLockedShieldId(bool upperTier) const = 0;

    /// The prizes of an event's first and second place: the first is never of a lower tier.
    virtual std::pair<std::string, std::string> GetTwoRandomLockedShieldIds() const = 0;

    /// The equipped shields' effect. They add up rather than multiply: 1.2 and 1.3 give 1.5.
    virtual float CurrentBonusValue(ShieldsModel::ShieldEffect effect, float defaultValue = 1) const = 0;

    Event<int> NewSocketUnlocked;
    Event<const std::string&> NewShieldUnlocked;
    Event<const std::string&, int> EquippedShieldChanged;
};

}  // namespace tarvelon
