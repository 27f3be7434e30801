#include "toolkit/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tarvelon {
namespace {

/// What a file that the game writes may be: read by all, written by its owner.
constexpr mode_t Permissions = 0644;

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path path, Durability durability)
    : _path(std::move(path)), _durability(durability) {
    // Made anew with a name of its own, so that nothing that stood there beforehand is followed.
    _draft = (_path.parent_path() / ("." + _path.filename().string() + ".XXXXXX")).string();
    _descriptor = mkostemp(_draft.data(), O_CLOEXEC);
    if (_descriptor < 0 || fchmod(_descriptor, Permissions) != 0) {
        Fail();
    }
}

FileReplacement::~FileReplacement() {
    if (_descriptor >= 0) {
        close(_descriptor);
        unlink(_draft.c_str());
    }
}

bool FileReplacement::Write(std::string_view bytes) {
    while (_error == 0 && !bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            Fail();
        } else if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            _size += written;
        }
    }
    return _error == 0;
}

bool FileReplacement::Commit() {
    if (_error != 0 || (_durability == Durability::Record && fsync(_descriptor) != 0)) {
        Fail();
        return false;
    }
    const int descriptor = std::exchange(_descriptor, -1);
    if (close(descriptor) != 0 || std::rename(_draft.c_str(), _path.c_str()) != 0) {
        _error = errno;
        unlink(_draft.c_str());
        return false;
    }
    return true;
}

std::string FileReplacement::Error() const {
    return _error == 0 ? "" : std::strerror(_error);
}

void FileReplacement::Fail() {
    if (_error == 0) {
        _error = errno != 0 ? errno : EIO;
    }
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileReplacement::Durability durability) {
    FileReplacement file(path, durability);
    return file.Write(bytes) && file.Commit();
}

}  // namespace tarvelon
