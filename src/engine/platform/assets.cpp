/*
 * Lists the folders that may hold game files, starting from the running executable's path, and
 * returns the first match for a relative path that is a regular file.
 */
#include "engine/platform/assets.hpp"

#include <unistd.h>

#include <system_error>

namespace engine {
namespace {

std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::vector<std::filesystem::path> Assets::roots() {
    std::vector<std::filesystem::path> out;
    if (const auto exe = executableFolder(); !exe.empty()) {
        out.push_back(exe / "assets");
        out.push_back(exe.parent_path() / "assets");
    }
#ifdef BRACKENLOOP_SOURCE_ASSETS
    out.emplace_back(BRACKENLOOP_SOURCE_ASSETS);
#endif
    return out;
}

std::optional<std::filesystem::path> Assets::find(std::string_view relative) {
    for (const auto& root : roots()) {
        // An error, such as a root that does not exist, counts as not found, so the search goes on
        // instead of throwing.
        std::error_code ec;
        auto candidate = root / relative;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

}  // namespace engine
