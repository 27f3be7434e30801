/*
 * Reads the game's files through Qt's resource system. Registered packs share one root, so `Read`
 * and `List` see the files of every mounted pack, not only of the one that `PackedContent` owns.
 */
#include "platform/content/packed_content.h"

#include <fmt/format.h>

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <algorithm>

#include "view/qt_text.h"

namespace tarvelon {
namespace {

constexpr QLatin1StringView Root(":/content/");

}  // namespace

MountedPack::MountedPack(const std::filesystem::path& file) : _file(ToQString(file.string())) {
    if (!QResource::registerResource(_file)) {
        // Throwing here means that the destructor does not run, so a pack that was never
        // registered is not unregistered.
        throw std::runtime_error(fmt::format("Cannot read the game's content in {}.", file.string()));
    }
}

MountedPack::~MountedPack() {
    QResource::unregisterResource(_file);
}

std::filesystem::path PackedContent::InstalledFolder() {
    // Linux links this to the running program, so the working directory does not matter.
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return exists(beside / "content.rcc") ? beside : beside.parent_path() / "share/tarvelon";
}

std::optional<std::string> PackedContent::Read(std::string_view path) const {
    QFile file(Root + ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll().toStdString();
}

std::vector<std::string> PackedContent::List(std::string_view folder) const {
    std::vector<std::string> paths;
    for (QDirIterator files(Root + ToQString(folder), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // ":/content/strings/a.json" becomes "strings/a.json", which `Read` accepts as it is.
        paths.push_back(QDir::cleanPath(files.next()).mid(Root.size()).toStdString());
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace tarvelon
