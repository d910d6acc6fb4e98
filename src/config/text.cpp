/*
 * Stateless helpers for text. The two real-number parsers share parseReal, and utf8Length and
 * utf8Prefix both step with nextChar, so they agree on what one character is.
 */
#include "config/text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace config {

// The result is a view into the caller's text, so it must not outlive it. Text of nothing but
// spaces gives an empty view.
std::string_view trim(std::string_view s) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string> split(std::string_view s, char separator) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(separator, from);
        if (at == std::string_view::npos) {
            // The rest after the last separator is a piece too, so an empty text gives one empty
            // piece and "a|" split at '|' gives "a" and "".
            out.emplace_back(s.substr(from));
            return out;
        }
        out.emplace_back(s.substr(from, at - from));
        from = at + 1;
    }
}

std::string join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

std::optional<int> parseInt(std::string_view s) {
    // std::from_chars takes a minus but not a plus, so one plus is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Overflow sets ec, and "12x" stops before the x; both give nullopt.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

namespace {
template <class T>
std::optional<T> parseReal(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    T v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // std::from_chars also reads "inf" and "nan", so the result must be checked for being finite.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

std::optional<float> parseFloat(std::string_view s) { return parseReal<float>(s); }
std::optional<double> parseDouble(std::string_view s) { return parseReal<double>(s); }

std::string formatFloat(float v) { return fmt::format("{}", v); }
std::string formatDouble(double v) { return fmt::format("{}", v); }

namespace {
// Bytes of the character that starts with `lead`; 1 for a byte that cannot start one.
std::size_t charBytes(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}
// Needs i < s.size() and moves on by at least one byte, so the loops that use it end.
std::size_t nextChar(std::string_view s, std::size_t i) {
    std::size_t n = charBytes(static_cast<unsigned char>(s[i]));
    std::size_t j = i + 1;
    // Take only the continuation bytes that are really there.
    while (j < s.size() && j < i + n && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    return j;
}
}  // namespace

std::size_t utf8Length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i = nextChar(s, i)) ++count;
    return count;
}

std::string utf8Prefix(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    // Stops at the end of the text, so a count beyond its length returns all of it.
    for (std::size_t n = 0; n < count && i < s.size(); ++n) i = nextChar(s, i);
    return std::string(s.substr(0, i));
}

}  // namespace config
