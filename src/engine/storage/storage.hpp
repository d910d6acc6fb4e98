// What the game keeps in its data folder: the save file with the player's profile, the stored
// preferences and the device's identifier. The app opens one Storage at start; game code reaches it
// through Storage::current().
//
// Stores change in memory. A store that asks for a flush is snapshotted at the end of the frame and
// written by a thread of its own, so that one frame's changes land together and no frame waits for
// the disk. Closing writes whatever changed and waits for the writer.
#pragma once

#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/store.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Runtime;

class Storage {
public:
    static constexpr const char* kProfileFile = "profile.json";
    static constexpr const char* kPreferencesFile = "prefs.json";
    static constexpr const char* kDeviceIdFile = "device-id";

    // Null, with one clear line in the log, when the folder cannot be used or another game holds it.
    static std::unique_ptr<Storage> open(const std::filesystem::path& folder);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    static Storage& current();
    static bool exists() { return current_ != nullptr; }

    const std::filesystem::path& folder() const { return folder_->path(); }
    Store& profile() { return profile_; }
    Store& preferences() { return preferences_; }
    // 32 hex digits, random, made once per data folder.
    const std::string& deviceId() const { return deviceId_; }

    // Flushes at the end of every frame of this runtime from now on.
    void attach(Runtime& runtime);
    // Hands the stores that asked for a flush to the writer. The attached runtime calls it after
    // each frame; without a runtime call it yourself.
    void endOfFrame();
    // Hands over every store that changed, flush or not, and waits until all is written.
    void writeAll();
    void waitForWriter() { writer_.waitIdle(); }
    int failedWrites() const { return writer_.failures(); }

private:
    class FrameHook;
    explicit Storage(std::unique_ptr<DataFolder> folder);
    void submit(Store& store);
    void loadDeviceId();

    static Storage* current_;
    std::unique_ptr<DataFolder> folder_;
    Store profile_;
    Store preferences_;
    std::string deviceId_;
    FileWriter writer_;
    std::unique_ptr<FrameHook> hook_;
    Runtime* runtime_ = nullptr;
};

}  // namespace engine
