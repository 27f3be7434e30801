/*
 * Finds the drawing that `source` names and supplies its image at a given size and finish. Load
 * resolves the path and, if that fails, waits for the assets to change. Render takes the image
 * begun by DrawAhead if it fits and is ready, or else asks the library.
 */
#include "view/drawing/svg_picture.h"

#include "view/drawing/art_library.h"
#include "view/stage.h"

namespace tarvelon {

QImage SvgPicture::Render(QSize pixels) const {
    const Finish finish = CurrentFinish();
    // Any call uses it up, matching or not.
    const auto ahead = std::exchange(_ahead, std::nullopt);
    // One that is not done yet is either being made, and then the cache waits for it, or not begun.
    if (ahead && ahead->pixels == pixels && ahead->finish == finish &&
        ahead->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        return ahead->image.get();
    }
    return Stage::Current().Drawings().Render(_path, pixels, finish);
}

void SvgPicture::DrawAhead() {
    const QSize pixels = RenderedPixels(FirstPixelsPerUnit());
    if (_path.isEmpty() || pixels.isEmpty()) {
        return;
    }
    const Finish finish = CurrentFinish();
    _ahead = Ahead{pixels, finish, Stage::Current().Drawings().RenderAhead(_path, pixels, finish)};
}

void SvgPicture::Load() {
    // Render does not compare paths, so an image of the former source must go here.
    _ahead.reset();
    _path = Stage::Current().Drawings().Resolve(*this, _source);
    if (_path.isEmpty() && !_source.empty()) {
        connect(&Stage::Current(), &Stage::assetsChanged, this, &SvgPicture::RetryLoad, Qt::UniqueConnection);
    }
    _viewBox = Stage::Current().Drawings().ViewBox(_path);
    // Comes after the view box is set, because Sprite takes its implicit size from it.
    OnSourceChanged();
    Redraw();
}

void SvgPicture::RetryLoad() {
    // The connection outlives a successful load, so later changes must be ignored.
    if (_path.isEmpty()) {
        Load();
    }
}

}  // namespace tarvelon

#include "moc_svg_picture.cpp"
