// Writing a file so that a crash, a kill or a full disk never leaves half of one: the new text goes
// to a temporary file beside the old one, is synced to the disk and then takes the old one's place
// in a single rename. A damaged file is moved aside rather than written over.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces the file with `content`. On failure the old file is left as it was and `error`, when
// given, says why.
bool replaceFile(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

enum class ReadResult { Ok, Missing, Failed };
ReadResult readFile(const std::filesystem::path& path, std::string& content, std::string& error);

// Renames the file to "<name>.damaged-<date>-<time>" (with a counter if that is taken) and returns
// the new path; an empty path, with `error` set, when it could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
