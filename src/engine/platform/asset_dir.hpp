// Where the game's assets are: beside the executable when it was installed with them, else in the
// source tree it was built from, so binaries run from any directory.
#pragma once

#include <filesystem>

namespace engine {

std::filesystem::path assetDir();

}  // namespace engine
