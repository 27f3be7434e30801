/*
 * Fills in the campaign's heading and the display of its chapter's progress. Refresh sets both,
 * while a bought upgrade updates the progress alone, so the name, the number and the visibility of
 * the whole wait for a Refresh.
 */
#include "ui/main_screen/sections/chapter_progress_section.h"

#include "ui/popups/chapters/world_travel.h"

namespace tarvelon {

void ChapterProgressSection::Refresh() {
    _chapterProgressRoot->setVisible(_dataProvider->IsMainWorld());
    if (_dataProvider->IsMainWorld()) {
        _campaignName->SetKey(CampaignNameKey(_dataProvider->CurrentWorldId()));
        // Chapter ids count from 0, so chapter 0 reads "1".
        _chapterNumber->SetText(std::to_string(_dataProvider->CurrentChapterId() + 1));
    }
    UpdateChapterProgress();
}

void ChapterProgressSection::Awake() {
    _subscriptions += _dataProvider->UpgradeBought.Subscribe(this, &ChapterProgressSection::UpdateChapterProgress);
}

void ChapterProgressSection::UpdateChapterProgress() {
    const bool isDone = _dataProvider->IsCurrentChapterRequirementsFinished();
    // A finished chapter gives exactly 1 whatever the calculation would yield, so the gauge is
    // full when the mark of completion takes the place of the percentage.
    const float progress = isDone ? 1 : _dataProvider->CalcCurrentChapterProgress();
    _chapterProgressFill->SetFillAmount(progress);
    _chapterProgressText->SetText(PercentText(progress));
    _chapterProgressText->setVisible(!isDone);
    _chapterProgressCompleated->setVisible(isDone);
    _chapterAnimator->SetBool("Active", isDone);
}

}  // namespace tarvelon

#include "moc_chapter_progress_section.cpp"
