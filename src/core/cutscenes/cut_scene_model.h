#pragma once

#include <string>
#include <vector>

#include "engine/record.h"

namespace tarvelon {

enum class CutSceneMode { ChapterStarted = 0, UpgradesUnlocked = 1, ChapterFinished = 2, PreviousFinished = 3 };

enum class SoundAction {
    Play = 0,
    PlayLooped = 1,
    Stop = 2,
    Pause = 3,
    Preload = 4,
    StopAndRelease = 5,
    ChangeMusic = 6,
    StopMusic = 7,
};

struct CutSceneUpgradeRequirement {
    std::string UpgradeId;
    int RequiredLevel = 0;

    TARVELON_RECORD(UpgradeId, RequiredLevel)
};

struct CutSceneRequirements {
    int WorldId = 0;
    int ChapterIndex = 0;
    CutSceneMode Mode = CutSceneMode::UpgradesUnlocked;
    /// All must be met; with none, upgrades never start the cut-scene.
    std::vector<CutSceneUpgradeRequirement> UpgradeRequirements;

    bool HasUpgradeDependency(std::string_view upgradeId) const;

    TARVELON_RECORD(WorldId, ChapterIndex, Mode, UpgradeRequirements)
};

struct CutSceneActorAction {
    std::string ActorId;
    /// The name of a clip, or one of the player's keywords.
    std::string ActorAnimation;
    bool Visible = true;

    TARVELON_RECORD(ActorId, ActorAnimation, Visible)
};

struct CutSceneEffectAction {
    std::string EffectId;
    std::string EffectAnimation;
    bool Visible = true;

    TARVELON_RECORD(EffectId, EffectAnimation, Visible)
};

struct CutSceneSoundAction {
    std::string SoundId;
    SoundAction Action = SoundAction::Play;

    TARVELON_RECORD(SoundId, Action)
};

struct CutSceneStage {
    std::string BubbleTextKey;
    /// The speaker, and the key of the speaker's name.
    std::string BubbleCharacterId;
    bool IsLeftBubble = false;
    int HorizontalBubbleStartShift = 0;
    std::vector<CutSceneActorAction> ActorActions;
    std::vector<CutSceneSoundAction> SoundActions;
    std::vector<CutSceneEffectAction> EffectActions;

    bool HasBubble() const { return !BubbleTextKey.empty() && !BubbleCharacterId.empty(); }

    TARVELON_RECORD(BubbleTextKey, BubbleCharacterId, IsLeftBubble, HorizontalBubbleStartShift, ActorActions,
                    SoundActions, EffectActions)
};

/// One cut-scene as authored: when it plays, who is in it, and its stages in order.
struct CutSceneModel {
    std::string CutSceneId;
    bool Disabled = false;
    CutSceneRequirements Requirements;
    /// Stands in for the speaker "hero".
    std::string HeroNameKeyOverride;
    std::vector<std::string> ActorIds;
    /// Level actors that are hidden meanwhile.
    std::vector<std::string> DisableSceneActorIds;
    std::vector<CutSceneActorAction> EnterActorActions;
    std::vector<CutSceneEffectAction> EnterEffectActions;
    std::vector<CutSceneSoundAction> EnterSoundActions;
    /// Applied again whenever the chapter is loaded later, so that the scene stays as the cut-scene left it.
    std::vector<CutSceneActorAction> ExitActorActions;
    std::vector<CutSceneSoundAction> ExitSoundActions;
    std::vector<CutSceneStage> Stages;

    /// The stages' sounds but for changes of music, each once: what is loaded before and released after.
    std::vector<std::string> SoundIds() const;

    TARVELON_RECORD(CutSceneId, Disabled, Requirements, HeroNameKeyOverride, ActorIds, DisableSceneActorIds,
                    EnterActorActions, EnterEffectActions, EnterSoundActions, ExitActorActions, ExitSoundActions,
                    Stages)
};

}  // namespace tarvelon
