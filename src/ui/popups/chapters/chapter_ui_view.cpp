#include "ui/popups/chapters/chapter_ui_view.h"

namespace tarvelon {

void ChapterUIView::Init(std::string art, std::string_view nameKey) {
    _art = std::move(art);
    _chapterBack->SetSource("");
    _chapterName->SetKey(nameKey);
}

}  // namespace tarvelon

#include "moc_chapter_ui_view.cpp"
