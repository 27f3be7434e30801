#include "view/drawing/svg_picture.h"

#include "view/drawing/art_library.h"
#include "view/stage.h"

namespace tarvelon {

QImage SvgPicture::Render(QSize pixels) const {
    return Stage::Current().Drawings().Render(_path, pixels, {_tint, _grey, _mirrored});
}

void SvgPicture::Load() {
    _path = Stage::Current().Drawings().Resolve(*this, _source);
    if (_path.isEmpty() && !_source.empty()) {
        connect(&Stage::Current(), &Stage::assetsChanged, this, &SvgPicture::RetryLoad, Qt::UniqueConnection);
    }
    _viewBox = Stage::Current().Drawings().ViewBox(_path);
    OnSourceChanged();
    Redraw();
}

void SvgPicture::RetryLoad() {
    if (_path.isEmpty()) {
        Load();
    }
}

}  // namespace tarvelon

#include "moc_svg_picture.cpp"
