#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvelon {

/// A file that takes the place of another whole. It is written under a new name in the same folder and renamed over
/// the old one at the commit, so that a symbolic link standing there is replaced rather than followed, and no reader
/// meets half a file. Until the commit an interruption leaves nothing behind.
class FileReplacement {
public:
    enum class Durability { Cache, Record };

    explicit FileReplacement(std::filesystem::path path, Durability durability = Durability::Cache);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool Write(std::string_view bytes);
    std::int64_t Size() const { return _size; }
    /// A record reaches the disk before it takes the name. False, with the reason in `Error`, when anything failed.
    bool Commit();
    /// Empty while all is well.
    std::string Error() const;

private:
    void Fail();

    std::filesystem::path _path;
    std::string _draft;
    Durability _durability;
    int _descriptor = -1;
    int _error = 0;
    std::int64_t _size = 0;
};

/// Takes the place of the file at `path` with `bytes` on the same terms. False when it could not.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileReplacement::Durability durability = FileReplacement::Durability::Cache);

}  // namespace tarvelon
