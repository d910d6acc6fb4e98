#include "engine/core/utf8.hpp"

#include <cstdint>
#include <optional>

namespace engine {

namespace {

// The code unit of a "\uXXXX" escape that starts at `i`, if one does.
std::optional<unsigned> escapedUnit(std::string_view s, std::size_t i) {
    // The length test comes first, so i may lie at or past the end, as it can when the caller
    // looks for a second half.
    if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return std::nullopt;
    unsigned v = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        const char c = s[k];
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return v;
}

bool isHighHalf(std::optional<unsigned> u) { return u && *u >= 0xD800 && *u <= 0xDBFF; }
bool isLowHalf(std::optional<unsigned> u) { return u && *u >= 0xDC00 && *u <= 0xDFFF; }

}  // namespace

// Gives the length of the sequence at i, 1 to 4, or 0 if it is malformed or cut short. i must be
// inside the string.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t lead = b(i);
    if (lead < 0x80) return 1;
    std::size_t n = 0;
    // These bounds apply to the second byte only, which is where a bad range shows; later bytes
    // may be anything from 0x80 to 0xBF.
    std::uint8_t lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) lo = 0xA0;  // no overlong forms
        if (lead == 0xED) hi = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        // A smaller second byte would encode a value below U+10000, which fits in three bytes.
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8SequenceAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string validUtf8(std::string_view s) {
    if (isValidUtf8(s)) return std::string(s);
    std::string out;
    out.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8SequenceAt(s, i);
        if (n == 0) {
            // Only one byte is skipped, so reading resumes at the very next one: a cut-off E2 82
            // gives two marks, and valid text after it survives.
            out += kReplacementMark;
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string validJsonText(std::string_view s) {
    std::string out = validUtf8(s);
    // Escapes are read pair by pair from the left, so "\\ud800" (an escaped backslash, then
    // letters) is left alone.
    for (std::size_t i = 0; i < out.size();) {
        if (out[i] != '\\') {
            ++i;
            continue;
        }
        const std::optional<unsigned> unit = escapedUnit(out, i);
        if (!unit) {
            // Steps over the backslash and the character it escapes, so that character cannot
            // start an escape of its own.
            i += 2;
            continue;
        }
        if (isHighHalf(unit) && isLowHalf(escapedUnit(out, i + 6))) {
            i += 12;
            continue;
        }
        // A half on its own is replaced. The replacement is also six characters long, so the same
        // step passes either, and whatever follows is judged separately.
        if (isHighHalf(unit) || isLowHalf(unit)) out.replace(i, 6, "\\ufffd");
        i += 6;
    }
    return out;
}

}  // namespace engine
