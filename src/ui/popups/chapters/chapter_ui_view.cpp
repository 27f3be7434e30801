/*
 * Holds on to a page's picture path until the picture is wanted; until then the page has its name
 * and a cleared picture.
 */
#include "ui/popups/chapters/chapter_ui_view.h"

namespace tarvelon {

void ChapterUIView::Init(std::string art, std::string_view nameKey) {
    _art = std::move(art);
    _chapterBack->SetSource("");
    _chapterName->SetKey(nameKey);
}

bool ChapterUIView::LoadArt() {
    if (_chapterBack->Source() == _art) {
        return false;
    }
    _chapterBack->SetSource(_art);
    return true;
}

}  // namespace tarvelon

#include "moc_chapter_ui_view.cpp"
