// A refused action of the merge game says why twice: as a two-second toast and on the status line.
#pragma once

#include <string>

namespace merge_notice {

void refuse(const std::string& text);

}  // namespace merge_notice
