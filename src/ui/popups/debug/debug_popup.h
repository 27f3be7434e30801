/*
 * Gives QML a panel of cheats: the invokable methods are what its controls call, and a few private
 * helpers stand behind them. Construct stores the container and the current world, and Get
 * resolves a service from the container when one is asked for, so this header need not name the
 * services. Construct has to come first, since both pointers start out null.
 */
#pragma once

#include "core/worlds/i_current_world_data_provider.h"
#include "engine/container.h"
#include "ui_framework/windows/base_popup.h"
#include "view/drawing/label.h"
#include "view/widgets/text_field.h"

namespace tarvelon {

/// The cheats of a developer build, which alone shows the button that opens this. They reach into nearly every service,
/// so the panel takes the container itself.
class DebugPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(BasePopup)
    TARVELON_FIELD(Label, timeUsageBtnLbl)
    TARVELON_FIELD(Label, cutscenesBtnLbl)
    TARVELON_FIELD(TextField, cutscenesIdToRun)
    TARVELON_PROPERTY(QList<int>, worldIds, WorldIds, {}, )
    TARVELON_PROPERTY(int, chaptersCount, ChaptersCount, 0, )

public:
    // Only the addresses are kept, so the container and the world must both outlive the popup.
    void Construct(Container& services, ICurrentWorldDataProvider& world) {
        _services = &services;
        _world = &world;
    }

    // Q_INVOKABLE lets QML call these by name, so renaming one breaks its callers in QML without
    // any error from the C++ compiler.
    Q_INVOKABLE void Cheat_SwitchTimeUsage();
    Q_INVOKABLE void Cheat_IncomeSpeedMult10();
    Q_INVOKABLE void Cheat_IncomeSpeedDiv10();
    Q_INVOKABLE void Cheat_MaxMoney();
    Q_INVOKABLE void Cheat_ZeroMoney();
    Q_INVOKABLE void Cheat_RemoveNoADSPass();
    Q_INVOKABLE void Cheat_RegenerateGoals();
    Q_INVOKABLE void Cheat_NextUpgradesStage();
    Q_INVOKABLE void Cheat_SkipAllUpgradeDelays();
    Q_INVOKABLE void Cheat_MaxChapterUpgrades();
    Q_INVOKABLE void Cheat_ClearDLCCache();
    Q_INVOKABLE void Cheat_ResetCurrentWorld();
    Q_INVOKABLE void Cheat_ResetAllWorlds();
    Q_INVOKABLE void Cheat_RunCutscene();
    Q_INVOKABLE void Cheat_ToggleCutscenesStatus();
    Q_INVOKABLE void Cheat_FinishAllCutscenesAndPlayFinal();
    Q_INVOKABLE void Cheat_RandomShield();
    Q_INVOKABLE void Cheat_RandomCardSet();
    Q_INVOKABLE void Cheat_RandomReward();
    Q_INVOKABLE void Cheat_SwitchToWorld(int worldId);
    Q_INVOKABLE void Cheat_SwitchToChapter(int chapterId);
    Q_INVOKABLE void Cheat_MediationDebugger();

protected:
    void OnEnable() override;

private:
    template <class Service>
    Service& Get() const {
        // Nothing is cached here: each call asks the container again, and does so without checking
        // that Construct has run.
        return _services->Resolve<Service>();
    }

    void ScaleIncome(double factor);
    void StartCutScene(const std::string& cutsceneId);
    Task<> PlayFinal();

    Container* _services = nullptr;
    ICurrentWorldDataProvider* _world = nullptr;
};

}  // namespace tarvelon
