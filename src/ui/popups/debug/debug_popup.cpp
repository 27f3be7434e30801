/*
 * Carries out the debug commands on the running game. Most of them look up a service when called
 * and act on it directly, while those for money, income and upgrades work on the current world.
 * Commands that lead to another world, chapter or cutscene may also close the popup. Playing the
 * final cutscene is a task, because a jump to the last chapter needs time before the rest can go
 * on.
 */
#include "ui/popups/debug/debug_popup.h"

#include <limits>

#include "core/bonuses/i_world_bonuses_service.h"
#include "core/cards/i_cards_service.h"
#include "core/clock/i_time_provider.h"
#include "core/cutscenes/tarvelon_cutscenes_service.h"
#include "core/events/game_event_data_provider.h"
#include "core/game/i_game_state_data_provider.h"
#include "core/goals/i_world_goals_service.h"
#include "core/shields/i_shields_service.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/tarvelon_world_models_registry.h"
#include "core/worlds/tarvelon_world_reseter.h"
#include "engine/engine.h"
#include "engine/ports/i_bundles.h"
#include "engine/ports/i_device.h"
#include "engine/ports/i_mediation_service.h"
#include "engine/ports/i_preferences.h"
#include "engine/waits.h"
#include "scene/cutscenes/cutscenes_player.h"
#include "ui/popups/debug/reward_cheats.h"
#include "ui/popups/debug/upgrade_cheats.h"
#include "ui/popups/shields/shield_view_popup.h"
#include "ui_framework/windows/ui_service.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

// A fixed time given to a chapter to load before PlayFinal goes on.
constexpr double ChapterLoadSeconds = 5;

/// Leaving the game saves it, so the store is emptied only after that, when the run ends.
struct WipeAtExit {
    ~WipeAtExit() {
        preferences.DeleteAll();
        preferences.Save();
    }

    // Bound when the object is made, so the destructor needs no lookup at exit. The preferences
    // must outlive this object.
    IPreferences& preferences = engine::Port<IPreferences>();
};

}  // namespace

void DebugPopup::OnEnable() {
    const auto& registry = Get<TarvelonWorldModelsRegistry>();
    QList<int> ids;
    // Campaign worlds come first in the list, then the events.
    for (const auto* models : {&registry.WorldModels, &registry.EventModels}) {
        std::ranges::transform(*models, std::back_inserter(ids), &TarvelonWorldModel::WorldId);
    }
    SetWorldIds(ids);
    SetChaptersCount(_world->CurrentWorldModel().ChaptersCount());
}

void DebugPopup::Cheat_SwitchTimeUsage() {
    auto& time = Get<ITimeProvider>();
    // The new mode is worked out once, so the service and the label get the same value.
    const bool useServer = !time.IsUsingServerTime();
    time.UseServerTime(useServer);
    _timeUsageBtnLbl->SetText(useServer ? "Use Server Time: True" : "Use Server Time: False");
}

void DebugPopup::Cheat_IncomeSpeedMult10() {
    // The factor is multiplied, not set: two presses make income 100 times as high, and two of the
    // opposite command bring it back, up to rounding.
    ScaleIncome(10);
}

void DebugPopup::Cheat_IncomeSpeedDiv10() {
    ScaleIncome(0.1);
}

void DebugPopup::Cheat_MaxMoney() {
    // Infinity less any finite price is still infinity, so spending does not lower it.
    // Cheat_ZeroMoney brings back a finite amount.
    _world->CurrentWorldState().CurrentValue = std::numeric_limits<double>::infinity();
}

void DebugPopup::Cheat_ZeroMoney() {
    _world->CurrentWorldState().CurrentValue = 0;
}

void DebugPopup::Cheat_RemoveNoADSPass() {
    auto& shop = Get<IShopService>();
    // The pass can have been bought at either offer, so both purchases are erased.
    shop.ErasePurchase(shop.ShopModel().NoAdsOffer.Id);
    shop.ErasePurchase(shop.ShopModel().NoAdsOfferOnSale.Id);
}

void DebugPopup::Cheat_RegenerateGoals() {
    Get<IWorldGoalsService>().RegenerateAllGoals();
}

void DebugPopup::Cheat_NextUpgradesStage() {
    cheats::MoveAllUpgradesToNextStage(*_world);
}

void DebugPopup::Cheat_SkipAllUpgradeDelays() {
    cheats::SkipAllUpgradeDelays(*_world);
}

void DebugPopup::Cheat_MaxChapterUpgrades() {
    cheats::MaxAllChapterUpgrades(*_world);
}

void DebugPopup::Cheat_ClearDLCCache() {
    Get<IBundles>().ClearCache();
}

void DebugPopup::Cheat_ResetCurrentWorld() {
    Get<TarvelonWorldReseter>().ReloadCurrentWorldStateAndReloadGame();
}

void DebugPopup::Cheat_ResetAllWorlds() {
    // This only creates the object, whose destructor does the wiping. It has to exist before Quit
    // is called.
    engine::Singleton<WipeAtExit>();
    Get<IDevice>().Quit();
}

void DebugPopup::Cheat_RunCutscene() {
    StartCutScene(_cutscenesIdToRun->Text());
}

void DebugPopup::Cheat_ToggleCutscenesStatus() {
    auto& cutscenes = Get<TarvelonCutscenesService>();
    cutscenes.SetIsDisabled(!cutscenes.IsDisabled());
    // The label is read back from the service after the change.
    _cutscenesBtnLbl->SetText(cutscenes.IsDisabled() ? "Cut Scenes: Disabled" : "Cut Scenes: Enabled");
}

void DebugPopup::Cheat_FinishAllCutscenesAndPlayFinal() {
    // Closed first, so that the popup does not cover the cutscene.
    _uiService->Popups().Close(this);
    _tasks.Start(PlayFinal());
}

void DebugPopup::Cheat_RandomShield() {
    auto& shields = Get<IShieldsService>();
    const std::string id = shields.GetRandomLockedShieldId(false);
    // With no id, or when the unlock fails, nothing is shown.
    if (!id.empty() && shields.UnlockShield(id)) {
        _uiService->Popups().Show<ShieldViewPopup>()->Init(id, true, false);
    }
}

void DebugPopup::Cheat_RandomCardSet() {
    cheats::AddRandomCardSet(Get<ICardsService>());
}

void DebugPopup::Cheat_RandomReward() {
    const RewardSet set = cheats::DrawRewards(Get<ShopModel>(), _world->CurrentWorldState().BasePassiveIncomePerSecond);
    // One reward is applied by itself; any other number goes through as a set.
    if (set.Rewards.size() == 1) {
        Get<IWorldBonusesService>().ApplyReward(set.First(), true, "", "", "");
    } else {
        Get<IWorldBonusesService>().ApplyRewards(set, true, "", "", "");
    }
}

void DebugPopup::Cheat_SwitchToWorld(int worldId) {
    const TarvelonWorldModel* model = Get<TarvelonWorldModelsRegistry>().GetWorldModel(worldId);
    // An unknown id changes nothing and leaves the popup open.
    if (!model) {
        return;
    }
    // Starting an event wipes its world, which would leave a player who is in it standing still.
    if (model->IsEvent() && worldId != _world->CurrentWorldId()) {
        // The event is started before the switch, so the wipe is over when the player enters its
        // world.
        Get<GameEventDataProvider>().StartEvent(worldId);
    }
    Get<IGameStateDataProvider>().SwitchToWorld(worldId);
    _uiService->Popups().Close(this);
}

void DebugPopup::Cheat_SwitchToChapter(int chapterId) {
    _world->JumpToChapter(chapterId);
    _uiService->Popups().Close(this);
}

void DebugPopup::Cheat_MediationDebugger() {
    Get<IMediationService>().ShowDebugger();
}

void DebugPopup::ScaleIncome(double factor) {
    TarvelonWorldState& state = _world->CurrentWorldState();
    state.WorldIncomeFactor *= factor;
    state.SetDirty();
}

void DebugPopup::StartCutScene(const std::string& cutsceneId) {
    // Without a player in this window the call does nothing.
    if (auto* player = Find<CutscenesPlayer>(window()->contentItem())) {
        player->StartCutScene(cutsceneId);
    }
}

Task<> DebugPopup::PlayFinal() {
    auto& cutscenes = Get<TarvelonCutscenesService>();
    // An own copy, because the id is needed again after the wait.
    const std::string finalId(cutscenes.Registry().GetFinalWorldCutSceneId(_world->CurrentWorldId()));
    for (const CutSceneModel& cutScene : cutscenes.Registry().CutScenes) {
        // Marks this world's other cutscenes as played and leaves the final one as it is. Other
        // worlds are not touched.
        if (cutScene.Requirements.WorldId == _world->CurrentWorldId() && cutScene.CutSceneId != finalId) {
            cutscenes.SetCutscenePlayed(cutScene.CutSceneId);
        }
    }
    // Chapters count from 0, so with 6 of them the last is 5. A player who is already there is
    // spared the jump and the wait.
    if (const int lastChapter = _world->CurrentWorldModel().ChaptersCount() - 1;
        _world->CurrentChapterId() < lastChapter) {
        _world->JumpToChapter(lastChapter);
        co_await Delay(ChapterLoadSeconds);
    }
    // Comes after the wait, so that it works on the last chapter and not on the one just left.
    cheats::MaxAllChapterUpgrades(*_world);
    // A cutscene that is already running or loading is not interrupted; the final one is then not
    // started. A world without a final cutscene gives an empty id and ends here too.
    if (!cutscenes.IsCutSceneRunningOrLoading() && !finalId.empty()) {
        StartCutScene(finalId);
    }
}

}  // namespace tarvelon

#include "moc_debug_popup.cpp"
