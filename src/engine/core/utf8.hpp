// Text that comes from outside the game (the network, a reply, a file on disk) is made valid UTF-8
// where it comes in, so that nothing further on (layout, JSON, the save file) ever meets a stray
// byte. Valid text passes unchanged, byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// U+FFFD, the mark that stands for a byte that is no part of a character.
inline constexpr std::string_view kReplacementMark = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence that starts at `i`, or 0 when the byte there does
// not begin one (overlong forms, surrogates and code points past U+10FFFF do not).
std::size_t utf8SequenceAt(std::string_view s, std::size_t i);

bool isValidUtf8(std::string_view s);

// Each byte that is not part of a well-formed sequence becomes U+FFFD.
std::string validUtf8(std::string_view s);

// A JSON text from outside, made fit for the JSON reader: stray bytes as above, and each escaped
// half of a surrogate pair that has no other half ("\ud800" alone, or a low half first) becomes
// the escape of U+FFFD, since the reader would refuse the whole text for it. Whole pairs stay.
std::string validJsonText(std::string_view s);

}  // namespace engine
