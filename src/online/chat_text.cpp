/*
 * Walks text one UTF-8 sequence at a time, relying on utf8SequenceAt for a sequence's length in
 * bytes, or 0 where none is valid.
 */
#include "online/chat_text.hpp"

#include "engine/core/utf8.hpp"

#include <cstdint>

namespace online {

using engine::utf8SequenceAt;

std::string plainDisplayText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t n = utf8SequenceAt(raw, i);
        if (n == 0) {
            out += engine::kReplacementMark;
            // Stepping a single byte gives each stray byte its own mark and keeps the loop moving,
            // since n is 0 here.
            ++i;
        } else if (n == 1 && (static_cast<std::uint8_t>(raw[i]) < 0x20 || raw[i] == 0x7F)) {
            out += ' ';
            ++i;
        } else {
            out.append(raw.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string firstChars(std::string_view utf8, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < chars && i < utf8.size(); ++c) {
        const std::size_t n = utf8SequenceAt(utf8, i);
        i += n == 0 ? 1 : n;
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace online
