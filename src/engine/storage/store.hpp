// Typed values by key, kept in one JSON file of the data folder. The save file and the stored
// preferences are each one of these. A value has the type it was last set with; reading it as
// another type gives the fallback, as a key that is not there does.
//
// Main thread only. Nothing touches the disk from here except load(): flush() asks for the store
// to be written as it stands at the end of the frame, and the storage's writer does the writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Store {
public:
    using Value = std::variant<int, float, std::string, bool>;

    Store(std::string name, std::filesystem::path file);

    // Reads the file. No file gives an empty store; an unreadable or damaged one is moved aside
    // with one line in the log and the store starts empty.
    void load();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::optional<Value> get(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    // A value that is not a finite number cannot be written back, so it is refused with a warning.
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void setBool(std::string_view key, bool value) { set(key, value); }

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> keys() const;

    // Written as it stands at the end of this frame.
    void flush() { flushWanted_ = true; }

    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }
    // Changed since the last snapshot.
    bool dirty() const { return revision_ != snapshotRevision_; }
    bool flushWanted() const { return flushWanted_; }
    // False when a damaged file could not be moved aside: then nothing may write over it.
    bool writable() const { return writable_; }

    // The text of the file as the store stands now; clears the dirty mark and the flush request.
    std::string snapshot();
    std::string toJson() const;
    // Replaces the contents from the text of a file; false, with a reason, when it is not one.
    bool fromJson(std::string_view text, std::string& error);

private:
    void set(std::string_view key, Value value);

    std::string name_;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::uint64_t revision_ = 0;
    std::uint64_t snapshotRevision_ = 0;
    bool flushWanted_ = false;
    bool writable_ = true;
};

}  // namespace engine
