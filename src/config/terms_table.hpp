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

// The game's own screen texts (button captions, dialog lines) beyond the terms above. They are looked
// up the same way; a caption never replaces a term of the same English text.
const std::vector<Translation>& captions();

}  // namespace config::terms
