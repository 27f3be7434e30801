/*
 * Keeps the pages, dots and arrows on one selected index. A dot or an arrow only moves the
 * carousel; the carousel's signal then leads to OnCurrentItemChanged, which updates the rest and
 * raises Selected. Resize must come before a selection, since it makes the pages.
 */
#include "ui/popups/chapters/level_carousel.h"

namespace tarvelon {

void LevelCarousel::Awake() {
    _nextChapterButton->OnClick(this, [this] { _contentScrollSnap->Next(); });
    _prevChapterButton->OnClick(this, [this] { _contentScrollSnap->Previous(); });
    connect(_contentScrollSnap, &Carousel::currentItemChanged, this, &LevelCarousel::OnCurrentItemChanged);
}

void LevelCarousel::Resize(int pagesCount) {
    _selectedChapterIndex = -1;
    _pages.Resize(pagesCount, _pageTemplate, _contentScrollSnap->Content());
    _toggles.Resize(pagesCount, _toggleTemplate, _togglesRoot);
    for (int index = 0; Toggle * toggle : _toggles) {
        // Drops the handler of an earlier Resize, so that a toggle still in use does not answer
        // one press twice.
        disconnect(toggle, nullptr, this, nullptr);
        toggle->OnClick(this, [this, page = index++] { _contentScrollSnap->MoveTo(page); });
    }
}

void LevelCarousel::SelectChapter(int chapterIndex) {
    if (chapterIndex < 0 || chapterIndex >= ChapterViewsCount()) {
        log::Error("Unacceptable chapter index {}", chapterIndex);
        return;
    }
    // Forgetting the old index lets a repeated choice pass the check in OnCurrentItemChanged. If
    // the jump has already signalled this index, the direct call below stops at that check.
    _selectedChapterIndex = -1;
    _contentScrollSnap->JumpTo(chapterIndex);
    OnCurrentItemChanged(chapterIndex);
}

void LevelCarousel::OnCurrentItemChanged(int index) {
    if (index >= ChapterViewsCount() || std::exchange(_selectedChapterIndex, index) == index) {
        return;
    }
    std::vector<ChapterUIView*> loaded;
    // The page and its neighbours: of 5 pages, index 0 loads 0 and 1, index 2 loads 1 to 3.
    for (int near = std::max(index - 1, 0); near <= std::min(index + 1, ChapterViewsCount() - 1); ++near) {
        if (_pages[near]->LoadArt()) {
            loaded.push_back(_pages[near]);
        }
    }
    _toggles[index]->SetIsOn(true);
    _prevChapterButton->SetInteractable(index > 0);
    _nextChapterButton->SetInteractable(index + 1 < ChapterViewsCount());
    Selected.Raise();
    // Those who listen have now greyed the pages that are locked.
    std::ranges::for_each(loaded, &ChapterUIView::DrawArtAhead);
}

}  // namespace tarvelon

#include "moc_level_carousel.cpp"
