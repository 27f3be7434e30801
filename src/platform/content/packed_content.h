#pragma once

#include <QString>
#include <filesystem>

#include "engine/ports/i_content.h"

namespace tarvelon {

/// Keeps the files of one pack readable under ":/content" for as long as it lives.
class MountedPack {
public:
    /// Throws `std::runtime_error` when the file is missing or is no pack.
    explicit MountedPack(const std::filesystem::path& file);
    ~MountedPack();
    MountedPack(const MountedPack&) = delete;
    MountedPack& operator=(const MountedPack&) = delete;

private:
    QString _file;
};

/// The content that the build has packed, together with every bundle that is mounted.
class PackedContent final : public IContent {
public:
    /// Where templates find an asset: this, followed by its reference.
    static constexpr auto Address = "qrc:/content/";

    explicit PackedContent(const std::filesystem::path& folder) : _pack(folder / "content.rcc") {}

    /// The folder of the packs: beside the program in a build, among the shared data once installed.
    static std::filesystem::path InstalledFolder();

    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    MountedPack _pack;
};

}  // namespace tarvelon
