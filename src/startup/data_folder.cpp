/*
 * Makes sure that the folder exists and can be used, then locks it through an open descriptor
 * until the object is destroyed.
 */
#include "startup/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <QStandardPaths>

#include "startup/startup_error.h"

namespace tarvelon {

DataFolder::DataFolder(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // A folder that already exists passes the line above whatever its permissions, so they are
    // checked here for the effective user.
    if (!error && faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw StartupError(fmt::format("Cannot write to the data folder {}: {}.", path.string(), error.message()));
    }
    _path = std::filesystem::absolute(path);
    // The lock belongs to this descriptor, so it stays open. O_CLOEXEC keeps a program started by
    // the game from inheriting it and holding the lock.
    _descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);  // NOLINT(*-vararg): it is POSIX's
    // A file system that cannot lock at all is no reason to keep the player out.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(_descriptor);
        throw StartupError(fmt::format("The game is already running on the data folder {}.", path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

std::filesystem::path DataFolder::Default() {
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tarvelon").toStdString();
}

}  // namespace tarvelon
