#pragma once

#include <filesystem>

namespace tarvelon {

/// The folder of the save, the log and the downloads, held for this process alone while the object lives. The lock
/// is the kernel's, so it leaves no file behind and cannot outlive a crash.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws `StartupError` when it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Where the desktop keeps this user's data for the game.
    static std::filesystem::path Default();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

}  // namespace tarvelon
