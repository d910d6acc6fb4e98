// The folder where the game keeps what it must remember: profile, preferences, caches. Only one
// game may use a folder at a time; it holds a lock file in it for as long as it runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolder {
public:
    // "brackenloop" in the XDG data folder: $XDG_DATA_HOME, else ~/.local/share. Empty when
    // neither that nor HOME is set.
    static std::filesystem::path defaultPath();

    // Creates the folder if need be, checks that it can be written and takes its lock. Null, with
    // one clear line in the log that names the folder, when any of that fails.
    static std::unique_ptr<DataFolder> open(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    DataFolder(std::filesystem::path path, int lockFd) : path_(std::move(path)), lockFd_(lockFd) {}
    std::filesystem::path path_;
    int lockFd_ = -1;
};

}  // namespace engine
