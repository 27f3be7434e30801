/*
 * Gives a test a temporary folder of its own for as long as the object lives, and helpers that
 * read and write whole files as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvelon {

/// An empty folder that is removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        // `mkdtemp` writes the unique name over the six X's, so it needs a string that it can
        // change.
        std::string pattern = std::filesystem::temp_directory_path() / "tarvelon-test-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace tarvelon
