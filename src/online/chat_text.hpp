// Text that players wrote (chat lines, names), made safe to draw as it stands: bytes that are not
// UTF-8 become the replacement character and control characters become blanks, so a line is one
// line and never stops the text layout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace online {

std::string plainDisplayText(std::string_view raw);
// The first `chars` characters of valid UTF-8.
std::string firstChars(std::string_view utf8, std::size_t chars);

}  // namespace online
