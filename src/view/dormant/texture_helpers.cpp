/*
 * Loads a texture by name and copies the pixels of an image into flat lists as bytes, fractions or
 * values within a range. The load_texture_pixels and load_texture_channel functions differ just in
 * the conversion they pass to read_pixels, which does the walking. On failure they return false.
 */
#include "view/dormant/texture_helpers.h"

#include <QFile>
#include <QQmlFile>

#include "view/drawing/art_library.h"
#include "view/stage.h"

namespace tarvelon::helpers {
namespace {

constexpr int AlphaChannel = 3;

glm::vec4 to_color(color32 pixel) {
    return glm::vec4(pixel) / 255.0f;
}

// Rows are stored from the bottom up, each from left to right, so pixel (x, y) lands at (height -
// 1 - y) * width + x. In an image 4 wide and 3 high the top left pixel has index 8. A null image
// leaves the result and both sizes as they were.
template <class T, class Convert>
bool read_pixels(const QImage& image, std::vector<T>& result, int& width, int& height, Convert convert) {
    if (image.isNull()) {
        return false;
    }
    width = image.width();
    height = image.height();
    result.clear();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            result.push_back(convert(color32(pixel.red(), pixel.green(), pixel.blue(), pixel.alpha())));
        }
    }
    return true;
}

}  // namespace

QImage load_texture_2d(const std::string& texture_name) {
    Stage& stage = Stage::Current();
    const QString stem = QQmlFile::urlToLocalFileOrQrc(stage.Assets().Locate(texture_name));
    // A drawing takes precedence over a bitmap of the same name and is rendered at the size of its
    // view box, one pixel to a unit. If neither file can be read, the QImage is null, which
    // read_pixels reports as false.
    if (const QString drawing = stem + ".svg"; QFile::exists(drawing)) {
        return stage.Drawings().Render(drawing, stage.Drawings().ViewBox(drawing).size().toSize());
    }
    return QImage(stem + ".png");
}

bool load_texture_pixels_color32(const texture_source& texture, std::vector<color32>& result, int& width, int& height) {
    return read_pixels(texture.image, result, width, height, std::identity());
}

bool load_texture_pixels(const texture_source& texture, std::vector<glm::vec4>& result, int& width, int& height) {
    return read_pixels(texture.image, result, width, height, to_color);
}

bool load_texture_channel(const texture_source& texture, float range_min, float range_max, int channel,
                          std::vector<float>& result, int& width, int& height) {
    // 0, 1 and 2 pick red, green and blue; any other number, such as -1 or 7, means alpha.
    const int index = channel >= 0 && channel < AlphaChannel ? channel : AlphaChannel;
    // A byte of 51 is 0.2, which in a range from 10 to 20 gives 12.
    return read_pixels(texture.image, result, width, height,
                       [=](color32 pixel) { return math::lerp(range_min, range_max, to_color(pixel)[index]); });
}

bool load_texture_channels(const texture_source& texture, glm::vec4 range_min, glm::vec4 range_max,
                           std::vector<glm::vec4>& result, int& width, int& height) {
    return read_pixels(texture.image, result, width, height,
                       [=](color32 pixel) { return math::lerp(range_min, range_max, to_color(pixel)); });
}

}  // namespace tarvelon::helpers
