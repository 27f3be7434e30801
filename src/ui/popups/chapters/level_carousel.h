#pragma once

#include "ui/popups/chapters/chapter_ui_view.h"
#include "view/behaviour.h"
#include "view/row_list.h"
#include "view/widgets/carousel.h"
#include "view/widgets/toggle.h"

namespace tarvelon {

/// Pages of chapters or episodes with their dots and arrows, which all agree on the selected one. What a page offers
/// is up to whoever listens.
class LevelCarousel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_FIELD(Carousel, contentScrollSnap)
    TARVELON_FIELD(QQmlComponent, pageTemplate)
    TARVELON_FIELD(QQuickItem, togglesRoot)
    TARVELON_FIELD(QQmlComponent, toggleTemplate)
    TARVELON_FIELD(Button, nextChapterButton)
    TARVELON_FIELD(Button, prevChapterButton)

public:
    using Behaviour::Behaviour;

    /// Leaves no page selected.
    void Resize(int pagesCount);
    int ChapterViewsCount() const { return static_cast<int>(_pages.size()); }
    ChapterUIView& GetChapterView(int index) const { return *_pages[index]; }

    /// -1 before the first selection.
    int SelectedChapterIndex() const { return _selectedChapterIndex; }
    /// Goes there at once, and announces it even when it was selected already. A page that is not there is an error.
    void SelectChapter(int chapterIndex);

    Event<> Selected;

protected:
    void Awake() override;

private:
    void OnCurrentItemChanged(int index);

    RowList<ChapterUIView> _pages;
    RowList<Toggle> _toggles;
    int _selectedChapterIndex = -1;
};

}  // namespace tarvelon
