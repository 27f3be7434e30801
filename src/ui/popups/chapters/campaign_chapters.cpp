/*
 * Works out the one Offer that fits the selected chapter and shows only the block that belongs to
 * it. Show picks the campaign and starts a download if its content is missing; after that, a page
 * selection or a changed offer found in Update leads to UpdateChapterData. FindOffer makes the
 * decision from the world's state and the clock, so actions need only change that state for the
 * view to follow. Two worlds are in play: _world is the campaign shown, _currentWorld the one
 * being played, and they may differ.
 */
#include "ui/popups/chapters/campaign_chapters.h"

#include <QPointer>

#include "engine/lookup.h"
#include "services/mmp.h"
#include "toolkit/double_formater.h"
#include "ui/kit/speed_up_view.h"
#include "ui/popups/chapters/world_travel.h"

namespace tarvelon {
namespace {

/// "episode_3_name" in the first campaign, "episode_20_3_name" in another.
std::string ChapterKey(int worldId, int chapterIndex, std::string_view text) {
    return worldId == 0 ? fmt::format("episode_{}_{}", chapterIndex + 1, text)
                        : fmt::format("episode_{}_{}_{}", worldId, chapterIndex + 1, text);
}

}  // namespace

void CampaignChapters::Construct(UIService& uiService, ICurrentWorldDataProvider& currentWorld,
                                 IWorldsDataProvider& worlds, IGameStateDataProvider& game,
                                 TarvelonWorldReseter& reseter, ITimeProvider& time, IShopService& shop,
                                 IWorldBonusesService& bonuses, IAdsService& adsService) {
    _uiService = &uiService;
    _currentWorld = &currentWorld;
    _worlds = &worlds;
    _game = &game;
    _reseter = &reseter;
    _time = &time;
    _shop = &shop;
    _bonuses = &bonuses;
    _adsService = &adsService;
}

void CampaignChapters::Awake() {
    // Unlock and Play go through Act, which lets one run at a time; the speed-up is started on its
    // own.
    _unlockEpisodeButton->OnClick(this, [this] { Act(Unlock()); });
    _playCampaignButton->OnClick(this, [this] { Act(Play()); });
    _speedUpMovingButton->OnClick(this, [this] { _tasks.Start(SpeedUpMove()); });
    _restartCampaignButton->OnClick(this, &CampaignChapters::Restart);
    _retryBtn->OnClick(this, &CampaignChapters::Download);
    _subscriptions += _pages->Selected.Subscribe(this, &CampaignChapters::UpdateChapterData);
}

void CampaignChapters::Update() {
    if (!_world) {
        return;
    }
    // A delayed level that arrives, the end of a move and a bought pass all change the offer without a word.
    if (FindOffer(_pages->SelectedChapterIndex()) != _offer) {
        // The offer is compared before the timer is drawn, so a move that has just ended switches
        // to Play instead of drawing a timer that has run out.
        UpdateChapterData();
    } else if (_offer == Offer::Moving) {
        DrawMoveTimer();
    }
}

void CampaignChapters::Show(int worldId, WorldDownload::WhenOffline whenOffline) {
    const bool isAnotherCampaign = !_world || WorldId() != worldId;
    _world = _worlds->GetWorldData(worldId, false);
    _whenOffline = whenOffline;
    if (isAnotherCampaign) {
        // The pending download belongs to the campaign shown before. Its result would otherwise be
        // taken for this one, as the callback of Download sets a flag of the view and not of a
        // world.
        _downloadBlockRoot->Abandon();
        BuildPages();
    }
    _isContentMissing = WorldDownload::IsRequired(_world->Model);
    // Show may be called again for the same campaign during its download, which must not begin a
    // second one.
    if (_isContentMissing && !_downloadBlockRoot->IsDownloading()) {
        Download();
    }
    FocusOnCurrentChapter();
}

void CampaignChapters::BuildPages() {
    const auto& pictures = _world->Model.ChapterViews;
    _pages->Resize(static_cast<int>(pictures.size()));
    for (int chapter = 0; chapter < _pages->ChapterViewsCount(); ++chapter) {
        _pages->GetChapterView(chapter).Init(pictures[chapter].Reference, ChapterKey(WorldId(), chapter, "name"));
    }
}

// Clamped to the last page: with 5 chapters and the current one at index 4, one ahead is still 4.
void CampaignChapters::Focus(int chaptersAhead) {
    _pages->SelectChapter(std::min(_world->CurrentChapterId() + chaptersAhead, _pages->ChapterViewsCount() - 1));
}

// With the pass no time is left, whatever the state says. Otherwise an end at 1000 and a clock at
// 940 give 60, and the result turns negative once the end has passed. State is read unchecked, so
// without the pass IsMoveStarted must have been true first.
double CampaignChapters::MoveSecondsLeft() const {
    return _shop->HasNoADSPass() ? 0 : _world->State->MovingChapterEndTimeSec - _time->TotalSeconds();
}

// The order of the tests matters, as each relies on those above. Missing content hides everything
// else, and a gathered finish reward leaves only the restart. With current chapter 2 in the world
// being played, pages 0 to 2 give Progress and page 4 gives Locked. Page 3 is Locked until it can
// be unlocked, then Unlock, then Moving while the time runs, then Play.
CampaignChapters::Offer CampaignChapters::FindOffer(int chapterIndex) const {
    if (_isContentMissing) {
        return _downloadBlockRoot->IsDownloading() ? Offer::Downloading : Offer::Retry;
    }
    if (_world->IsFinishRewardGathered()) {
        return Offer::Restart;
    }
    const int ahead = chapterIndex - _world->CurrentChapterId();
    if (ahead > 1 || (ahead == 1 && !_world->CanUnlockNextChapter())) {
        return Offer::Locked;
    }
    // In another world the current chapter and an available next one both offer the journey there.
    // Past this test a chapter ahead is the next one of the world being played, which is why
    // Unlock can act on _currentWorld.
    if (ahead >= 0 && !IsCurrentWorld()) {
        return Offer::Play;
    }
    if (ahead <= 0) {
        return Offer::Progress;
    }
    if (!IsMoveStarted()) {
        return Offer::Unlock;
    }
    return MoveSecondsLeft() > 0 ? Offer::Moving : Offer::Play;
}

void CampaignChapters::UpdateChapterData() {
    const int selected = _pages->SelectedChapterIndex();
    // Stored before anything is drawn: DrawDescription reads it, and Update compares against it to
    // notice a change.
    _offer = FindOffer(selected);
    _retryBtn->setVisible(_offer == Offer::Retry);
    _restartCampaignButton->setVisible(_offer == Offer::Restart);
    _episodeProgressRoot->setVisible(_offer == Offer::Progress);
    _playCampaignButton->setVisible(_offer == Offer::Play);
    _unlockEpisodeButton->setVisible(_offer == Offer::Unlock);
    _movingBlockRoot->setVisible(_offer == Offer::Moving);
    _lockedRoot->setVisible(_offer == Offer::Locked && !_inList);

    // With current chapter 2, pages 0 to 2 look open, and page 3 as well once it can be unlocked.
    const int lastOpen = _world->CurrentChapterId() + (_world->CanUnlockNextChapter() ? 1 : 0);
    for (int chapter = 0; chapter < _pages->ChapterViewsCount(); ++chapter) {
        _pages->GetChapterView(chapter).SetUnlocked(chapter <= lastOpen);
    }
    DrawDescription(selected);
    const auto* tier = ItemAt(_world->Model.ChapterTiers, selected);
    // A chapter without a tier shows a factor of 1.
    _chapterFactor->SetText("x" + DoubleFormater::GetFormatedValue(tier ? tier->ViewValue : 1, false));
    if (_offer == Offer::Progress) {
        DrawProgress(selected);
    } else if (_offer == Offer::Moving) {
        DrawMoveTimer();
    }
}

void CampaignChapters::DrawDescription(int chapterIndex) {
    // A chapter tells its story once it is reached, and only where its progress is shown.
    const bool isTold = _offer == Offer::Progress && !_inList;
    _chapterDescription->setVisible(isTold);
    if (isTold) {
        _chapterDescription->SetKey(ChapterKey(WorldId(), chapterIndex, "description"));
    } else {
        _chapterDescription->SetText("");
    }
}

void CampaignChapters::DrawProgress(int chapterIndex) {
    // Earlier chapters count as complete without a calculation, since the world can only give the
    // progress of its current chapter.
    const bool isComplete = chapterIndex < _world->CurrentChapterId() || _world->IsCurrentChapterRequirementsFinished();
    const float progress = isComplete ? 1 : _world->CalcCurrentChapterProgress();
    _episodeProgressFill->SetFillAmount(progress);
    _episodeProgressText->SetText(PercentText(progress));
    _episodeProgressText->setVisible(!isComplete);
    _episodeCompletedText->setVisible(isComplete);
}

void CampaignChapters::DrawMoveTimer() {
    // The times belong to the chapter being moved to, not to the one being left.
    const int next = _world->CurrentChapterId() + 1;
    const SpeedUpView view{_movingProgressFill, _movingTimeLeft, _speedUpMovingButtonText};
    view.Draw(MoveSecondsLeft(), _world->Model.GetChapterMoveTime(next), _world->Model.GetChapterSkipTime(next));
}

void CampaignChapters::Act(Task<> action) {
    // A tap that comes while an earlier action still waits for popups or an ad is dropped, so one
    // chapter cannot be entered twice over.
    if (!_action.IsRunning()) {
        _action = _tasks.Start(std::move(action));
    }
}

Task<> CampaignChapters::Unlock() {
    // Has to come first, while the current chapter is still the finished one; EnterNextChapter
    // changes it.
    _bonuses->GatherRewardForFinishingChapter(_currentWorld->CurrentChapterId());
    // Without the pass a successful call starts the timed move, and the player enters later
    // through Play. With the pass, or if no move was started, the chapter is entered at once,
    // after the reward popups and the ad.
    if (!_shop->HasNoADSPass() && _currentWorld->MoveToNextChapter()) {
        _currentWorld->SaveProgress(false);
        FocusOnNextChapter();
        co_return;
    }
    co_await WaitForRewardPopups(_uiService);
    co_await ShowLocationChangeAd(_adsService);
    EnterNextChapter();
}

Task<> CampaignChapters::Play() {
    // This is the chapter of the world being played, which is not the campaign shown when the
    // player comes from another world.
    _bonuses->GatherRewardForFinishingChapter(_currentWorld->CurrentChapterId());
    co_await WaitForRewardPopups(_uiService);
    if (IsCurrentWorld()) {
        EnterNextChapter();
    } else {
        // The callback may run after this view is destroyed, so it holds a QPointer and raises the
        // event only if the view still exists.
        SwitchWorldAfterAd(*_adsService, *_game, WorldId(), [self = QPointer(this)] {
            if (self) {
                self->CampaignEntered.Raise();
            }
        });
        CampaignChosen.Raise();
    }
}

Task<> CampaignChapters::SpeedUpMove() {
    const bool wasWatched = co_await WatchAdWith(_speedUpMovingButton);
    if (wasWatched) {
        // Reached only when the ad was watched. Nothing is redrawn here, as Update reads the
        // remaining time anew.
        _currentWorld->SpeedUpChapterMove();
        mmp::on_ad_watched_for_episode_speed_up();
    }
}

void CampaignChapters::EnterNextChapter() {
    _currentWorld->UnlockNextChapter();
    // Must follow UnlockNextChapter, because the focus is taken from the world's current chapter
    // id. Listeners are told last, when the view already points at the new chapter.
    FocusOnCurrentChapter();
    ChapterEntered.Raise();
}

void CampaignChapters::Restart() {
    _reseter->ResetWorldState(WorldId());
    // The world being played is reloaded together with the game. For another one the event is
    // enough: its listener shows the campaign again from the reset state.
    if (IsCurrentWorld()) {
        _reseter->ReloadGame();
    } else {
        Restarted.Raise();
    }
}

void CampaignChapters::Download() {
    // The flag stays true while the download runs, which makes FindOffer answer Downloading. The
    // callback only changes the flag on success; the next Update finds another offer and redraws.
    // On failure the offer becomes Retry, whose button leads back here.
    _downloadBlockRoot->Begin(_world->Model, _whenOffline, [this](bool isThere) {
        _isContentMissing = !isThere;
        if (!isThere) {
            DownloadFailed.Raise();
        }
    });
}

}  // namespace tarvelon

#include "moc_campaign_chapters.cpp"
