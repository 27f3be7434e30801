#pragma once

#include <QImage>
#include <string>

#include "toolkit/math.h"

/// Pixels come row by row, bottom row first, and not premultiplied. For a missing or empty texture a reader gives
/// false and writes nothing.
namespace tarvelon::helpers {

using color32 = glm::u8vec4;

/// The asset of that name, given without its extension; a drawing at its own size. Null when there is none.
QImage load_texture_2d(const std::string& texture_name);

/// An image, or the name of one.
struct texture_source {
    texture_source(QImage texture) : image(std::move(texture)) {}
    texture_source(std::convertible_to<std::string> auto const& texture_name) : image(load_texture_2d(texture_name)) {}

    QImage image;
};

bool load_texture_pixels_color32(const texture_source& texture, std::vector<color32>& result, int& width, int& height);
bool load_texture_pixels(const texture_source& texture, std::vector<glm::vec4>& result, int& width, int& height);

/// Spreads red (0), green (1), blue (2) or else alpha over a range.
bool load_texture_channel(const texture_source& texture, float range_min, float range_max, int channel,
                          std::vector<float>& result, int& width, int& height);
bool load_texture_channels(const texture_source& texture, glm::vec4 range_min, glm::vec4 range_max,
                           std::vector<glm::vec4>& result, int& width, int& height);

}  // namespace tarvelon::helpers
