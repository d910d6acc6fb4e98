/*
 * Returns the first "assets" folder, beside the executable or one level above it, that has a
 * "sprites" folder inside, else the path set at build time or a relative "assets".
 */
#include "engine/platform/asset_dir.hpp"

#include <system_error>

namespace engine {

std::filesystem::path assetDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const auto& candidate :
             {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
            if (std::filesystem::is_directory(candidate / "sprites", ec)) return candidate;
    }
#ifdef BRACKENLOOP_SOURCE_ASSETS
    return BRACKENLOOP_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

}  // namespace engine
