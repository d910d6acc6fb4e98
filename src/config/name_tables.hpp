// The built-in names: bot names, and the names a new player may be given by language. Content,
// kept apart from the rules that draw from it.
#pragma once

#include <string>
#include <vector>

namespace config::names {

const std::vector<std::string>& enemyNames();
const std::vector<std::string>& englishUserNames();
const std::vector<std::string>& arabicUserNames();
const std::vector<std::string>& chineseUserNames();

}  // namespace config::names
