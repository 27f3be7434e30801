/*
 * Declares the shield service that answers from the shield model, the shop's socket prices and the
 * game state. Public calls read or change the game state, and the private helpers carry the steps
 * that several of them share. Initialize has to be called once to start the delayed attribution
 * report.
 */
#pragma once

#include "core/shields/i_shields_service.h"
#include "engine/container.h"
#include "engine/task.h"

namespace tarvelon {

class IGameStateDataProvider;
struct ShopModel;

/// Holds no state of its own: it all lives in the game's record.
class ShieldsService final : public IShieldsService, public IInitializable {
public:
    // The three arguments are kept by reference, so they must outlive the service.
    ShieldsService(const ShieldsModel& model, const ShopModel& shopModel,
                   IGameStateDataProvider& gameStateDataProvider);

    void Initialize() override;

    const ShieldsModel& Model() const override { return _model; }
    std::string GetEquippedShieldId(int socketIndex) const override;
    const ShieldsModel::ShieldData* GetEquippedShieldModel(int socketIndex) const override;
    int EquippedShieldsCount() const override;
    bool IsShieldEquipped(const std::string& shieldId) const override { return SocketOf(shieldId).has_value(); }
    void SetEquippedShieldId(std::string shieldId, int socketIndex) override;
    bool IsSocketUnlocked(int socketIndex) const override;
    bool UnlockSocket(int socketIndex) override;
    const std::vector<std::string>& UnlockedShieldIds() const override;
    bool UnlockShield(const std::string& shieldId) override;
    const std::vector<std::string>& NewShieldIds() const override;
    void ResetShieldNewStatus(const std::string& shieldId) override;
    std::string GetRandomLockedShieldId(bool upperTier) const override;
    std::pair<std::string, std::string> GetTwoRandomLockedShieldIds() const override;
    // A default argument is chosen by the static type of the caller's object, so this 1 has to
    // match the interface's.
    float CurrentBonusValue(ShieldsModel::ShieldEffect effect, float defaultValue = 1) const override;

private:
    // Gives the first socket that holds the shield, or nothing for an empty id.
    std::optional<int> SocketOf(const std::string& shieldId) const;
    // Stores and announces one socket without looking at the others; SetEquippedShieldId is what
    // prevents duplicates.
    void PutInSocket(const std::string& shieldId, int socketIndex);
    std::vector<ShieldsModel::ShieldData> LockedShieldsByTier() const;
    Task<> ReportOnceAttributionStarts();
    void ReportEquippedShields() const;

    const ShieldsModel& _model;
    const ShopModel& _shopModel;
    IGameStateDataProvider& _gameState;
    // Declared last, so it is the first member to be destroyed.
    TaskScope _tasks;
};

}  // namespace tarvelon
