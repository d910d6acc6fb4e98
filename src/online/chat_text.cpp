#include "online/chat_text.hpp"

#include <cstdint>

namespace online {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence that starts at `i`, or 0.
std::size_t sequenceAt(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = b(i);
    if (lead < 0x80) return 1;
    std::size_t n;
    std::uint8_t lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string plainDisplayText(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        const std::size_t n = sequenceAt(raw, i);
        if (n == 0) {
            out += kReplacement;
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
        const std::size_t n = sequenceAt(utf8, i);
        i += n == 0 ? 1 : n;
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace online
