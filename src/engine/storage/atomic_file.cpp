/*
 * Replaces, reads and sets aside whole files with plain POSIX calls. A replacement goes through a
 * temporary file in a fixed order: write, sync, close, rename, then sync the folder. A failure
 * before the rename takes effect removes the temporary file and leaves the target alone. Errors
 * come back as text built from errno, which is saved first wherever cleanup calls could overwrite
 * it.
 */
#include "engine/storage/atomic_file.hpp"

#include "engine/core/time.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

namespace engine {
namespace {

std::string errnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // write() may take only part of the text, so the loop moves on by what was accepted: of 10
        // bytes with 4 taken, the next call offers the remaining 6. A signal before anything was
        // written just repeats the call.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk too.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already happened, so a folder that cannot be opened does not
    // turn the result into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, std::string_view content, std::string* error) {
    // The name is the full path plus ".tmp", in the same folder, because rename cannot move a file
    // across file systems. It is the same on each call, so a leftover from an interrupted write is
    // truncated and reused, and two writers of one path must not overlap.
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, fmt::format("cannot create {}: {}", temp.string(), errnoText(errno)));
        return false;
    }
    if (!writeAll(fd, content) || ::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        setError(error, fmt::format("cannot write {}: {}", temp.string(), errnoText(e)));
        return false;
    }
    // close() can still report a failed write, so it is checked before the old file is replaced.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        setError(error, fmt::format("cannot write {}: {}", temp.string(), errnoText(e)));
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        setError(error, fmt::format("cannot replace {}: {}", path.string(), errnoText(e)));
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

ReadResult readFile(const std::filesystem::path& path, std::string& content, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is its own result and leaves both content and error untouched.
        if (errno == ENOENT) return ReadResult::Missing;
        error = errnoText(errno);
        return ReadResult::Failed;
    }
    // Cleared only once the file is open. If a later read fails, content holds the part read so
    // far, so use it only on Ok.
    content.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errnoText(errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadResult::Ok;
}

std::filesystem::path moveAside(const std::filesystem::path& path, std::string* error) {
    const std::time_t now = std::chrono::system_clock::to_time_t(WallClock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::filesystem::path aside = path;
        aside +=
            attempt == 1 ? fmt::format(".damaged-{}", stamp) : fmt::format(".damaged-{}-{}", stamp, attempt);
        struct stat st {};
        // rename would silently replace an existing file, so a taken name is skipped. lstat also
        // counts a dangling link as taken. The first try has no counter, the second ends in "-2",
        // the last in "-999".
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            setError(error, errnoText(errno));
            return {};
        }
        syncFolder(path.parent_path());
        return aside;
    }
    setError(error, "too many damaged copies beside it");
    return {};
}

}  // namespace engine
