// The translations of the game's terms: content, kept apart from the lookup.
#pragma once

#include <string_view>
#include <vector>

namespace config::terms {

struct Translation {
    std::string_view english;
    std::string_view chinese;
    std::string_view arabic;
};

const std::vector<Translation>& translations();

}  // namespace config::terms
