/*
 * Picks the folder for the game's data and claims it for one process. Opening runs in order: make
 * the path absolute, create the folder, check access, then take an exclusive lock on a file
 * inside. The object returned owns the lock's descriptor, so the claim lasts as long as the
 * object.
 */
#include "engine/storage/data_folder.hpp"

#include "engine/core/log.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path DataFolder::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative value is to be ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "brackenloop";
    // Reached when XDG_DATA_HOME is unset, empty or relative: a value of "data" is passed over and
    // HOME decides.
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "brackenloop";
    return {};
}

std::unique_ptr<DataFolder> DataFolder::open(const std::filesystem::path& requested) {
    if (requested.empty()) {
        Log::error("no data folder: HOME is not set; name one with --data-dir");
        return nullptr;
    }
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(requested, ec);
    if (ec) path = requested;
    // A folder that already exists is no error here, and the call resets ec, so a failure of
    // absolute() does not carry over.
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path)) {
        Log::errorf("cannot use the data folder {}: {}", path.string(),
                    ec ? ec.message() : std::string("it is not a folder"));
        return nullptr;
    }
    // Creating files in a folder takes both write and search permission.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        Log::errorf("the data folder {} is not writable: {}", path.string(),
                    std::error_code(errno, std::generic_category()).message());
        return nullptr;
    }
    const std::filesystem::path lockPath = path / "lock";
    // Close-on-exec keeps a program started by the game from inheriting the descriptor and holding
    // the lock after the game has gone.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::errorf("the data folder {} is not writable: {}", path.string(),
                    std::error_code(errno, std::generic_category()).message());
        return nullptr;
    }
    // Non-blocking, so a second game fails at once instead of hanging. The kernel drops the lock
    // when the process ends, so a lock file left behind does not block the next start.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            Log::errorf(
                "another Brackenloop is already using the data folder {}; close it or pick another "
                "folder with --data-dir",
                path.string());
        else
            Log::errorf("cannot lock the data folder {}: {}", path.string(),
                        std::error_code(e, std::generic_category()).message());
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<DataFolder>(new DataFolder(std::move(path), fd));
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);  // closing lets go of the lock
}

}  // namespace engine
