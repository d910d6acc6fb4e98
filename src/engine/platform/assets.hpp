// Where the game's own files are (pictures, sounds, fonts): an "assets" folder beside the
// executable or one above it when installed, else the source tree the build came from, so that the
// binaries run from any directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
public:
    // The folders looked in, first to last.
    static std::vector<std::filesystem::path> roots();
    // The first existing file of that path below a root ("sounds/eat.recipe").
    static std::optional<std::filesystem::path> find(std::string_view relative);
};

}  // namespace engine
