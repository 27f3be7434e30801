#pragma once

#include <QImage>
#include <filesystem>
#include <string>

namespace tarvelon {

namespace utils {

/// Writes `texture` as "<fileName>.png" into `folder`. False when it cannot.
inline bool save_texture_to_file(const QImage& texture, const std::filesystem::path& folder,
                                 const std::string& fileName) {
    return texture.save(QString::fromStdString(folder / (fileName + ".png")), "PNG");
}

}  // namespace utils

}  // namespace tarvelon
