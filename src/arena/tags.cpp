/*
 * Sorts a tag as a snake head or an unused item by comparing it with the named constants.
 */
#include "arena/tags.hpp"

namespace tags {

bool isHead(std::string_view tag) { return tag == player || tag == enemy || tag == otherPlayer; }

bool isItem(std::string_view tag) { return tag == fire || tag == bomb || tag == telescope || tag == bat; }

}  // namespace tags
