/*
 * Carries the player through the chapters of the bound world, to its finish reward and its
 * character rewards. Moving on may go through a timer, which MoveToNextChapter starts and
 * SpeedUpChapterMove shortens; the chapter itself changes in UnlockNextChapter or JumpToChapter,
 * both by way of LeaveChapterFor. Finishing the world marks the record, and that mark keeps the
 * reward from being paid again.
 */
#include "core/clock/i_time_provider.h"
#include "core/cutscenes/tarvelon_cut_scenes_registry.h"
#include "core/shop/i_shop_service.h"
#include "core/worlds/tarvelon_current_world_data_provider.h"
#include "engine/lookup.h"
#include "services/mmp.h"

namespace tarvelon {

bool TarvelonCurrentWorldDataProvider::IsCurrentChapterRequirementsFinished() const {
    return _world->IsCurrentChapterRequirementsFinished();
}

bool TarvelonCurrentWorldDataProvider::IsRewardForFinishingChapterAvailable(int chapter) const {
    return CurrentWorldState().LastFinishChapterRewardGatheredIndex < chapter && IsCurrentChapterRequirementsFinished();
}

bool TarvelonCurrentWorldDataProvider::MoveToNextChapter() {
    // 0 stands both for a chapter that cannot be unlocked yet and for a next chapter without a
    // move time, so one check refuses both.
    const int seconds = CanUnlockNextChapter() ? CurrentWorldModel().GetChapterMoveTime(CurrentChapterId() + 1) : 0;
    if (seconds <= 0) {
        return false;
    }
    // Sets nothing but the end time; the chapter stays the same until it is unlocked.
    CurrentWorldState().MovingChapterEndTimeSec = _time.TotalSeconds() + seconds;
    return true;
}

bool TarvelonCurrentWorldDataProvider::SpeedUpChapterMove() {
    double& end = CurrentWorldState().MovingChapterEndTimeSec;
    // Also covers the -1 of a move that was never started.
    if (_time.TotalSeconds() >= end) {
        return false;
    }
    // A negative skip time would lengthen the move, so it counts as 0. The end may fall into the
    // past: with the end at 500, the clock at 450 and a skip of 60, it becomes 440 and the move is
    // over.
    end -= std::max(CurrentWorldModel().GetChapterSkipTime(CurrentChapterId() + 1), 0);
    return true;
}

bool TarvelonCurrentWorldDataProvider::UnlockNextChapter() {
    if (!CanUnlockNextChapter()) {
        return false;
    }
    // Worked out before the record changes, since CurrentChapterId reads the record and would be
    // one higher afterwards.
    const int chapter = CurrentChapterId() + 1;
    LeaveChapterFor(chapter);
    CurrentWorldState().MovingChapterEndTimeSec = -1;
    // Comes after the chapter and the timer are set, so that the record written holds both, and
    // before listeners hear of the new chapter.
    SaveProgress(false);
    WorldChapterChanged.Raise(chapter);
    if (IsMainWorld()) {
        mmp::update_global_params(CurrentWorldId(), chapter, 0);
    }
    mmp::on_chapter_unlocked(CurrentWorldId(), chapter);
    return true;
}

bool TarvelonCurrentWorldDataProvider::JumpToChapter(int chapterIndex) {
    // Going back is allowed, and the chapter's requirements are not asked for. Staying in place is
    // refused, so no events are raised for it.
    if (chapterIndex < 0 || chapterIndex == CurrentChapterId() || chapterIndex >= CurrentWorldModel().ChaptersCount()) {
        return false;
    }
    LeaveChapterFor(chapterIndex);
    WorldChapterChanged.Raise(chapterIndex);
    return true;
}

void TarvelonCurrentWorldDataProvider::LeaveChapterFor(int chapterIndex) {
    // Raised while the record still holds the old chapter, so listeners can read the chapter being
    // left. The callers announce the new one.
    WorldChapterComplete.Raise(CurrentChapterId());
    CurrentWorldState().CurrentChapter = chapterIndex;
    CurrentWorldState().SetDirty();
}

bool TarvelonCurrentWorldDataProvider::IsAtTheEnd() const {
    // The final cut scene must have been played as well, so fulfilling the last chapter's
    // requirements does not finish the world by itself.
    return CurrentChapterId() + 1 >= CurrentWorldModel().ChaptersCount() && IsCurrentChapterRequirementsFinished() &&
           CurrentWorldState().WasCutScenePlayed(_cutScenes.GetFinalWorldCutSceneId(CurrentWorldId()));
}

bool TarvelonCurrentWorldDataProvider::IsCurrentWorldFinishedRewardAvailable() const {
    return !_world->IsFinishRewardGathered() && IsAtTheEnd();
}

bool TarvelonCurrentWorldDataProvider::FinishCurrentWorldAndGatherReward() {
    TarvelonWorldState& state = CurrentWorldState();
    if (state.IsFinishRewardGathared) {
        return false;
    }
    const int gold = CurrentWorldModel().FinishWorldReward;
    // The order of the conditions matters: the wallet is touched last, so the main campaign and
    // repeated runs get no gold. The event is sent after the top-up and so reports the new
    // balance.
    if (!IsMainWorld() && state.RunIndex == 0 && _shop.Wallet().TopUpGold(gold)) {
        mmp::add_scrolls("extra episode", std::to_string(CurrentWorldId()), gold, _shop.Wallet().CurrentGold());
    }
    state.IsFinishRewardGathared = true;
    // Forced, because a waiting welcome-back income would otherwise hold the save back.
    SaveProgress(true);
    return true;
}

bool TarvelonCurrentWorldDataProvider::IsAnyCharacterRewardAvailable() const {
    const auto* rewards = CurrentWorldModel().ActualCharacterLevelsRewardsModel();
    return rewards && CurrentWorldState().GatharedCharacterLevelRewards.size() != rewards->CharacterLevelRewards.size();
}

RewardState TarvelonCurrentWorldDataProvider::GetCharacterRewardState(int rewardLevel) const {
    const auto* rewards = CurrentWorldModel().ActualCharacterLevelsRewardsModel();
    // Levels count from 1: with 3 rewards, 0 and 4 give None.
    if (!rewards || rewardLevel <= 0 || rewardLevel > std::ssize(rewards->CharacterLevelRewards)) {
        return RewardState::None;
    }
    if (CurrentCharacterLevel() < rewardLevel) {
        return RewardState::Locked;
    }
    const bool isTaken = Contains(CurrentWorldState().GatharedCharacterLevelRewards, rewardLevel);
    return isTaken ? RewardState::Gathered : RewardState::Unlocked;
}

}  // namespace tarvelon
