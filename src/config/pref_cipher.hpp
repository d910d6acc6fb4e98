// The scrambling of stored preferences: a value's text, as UTF-16, enciphered with AES-256 in CBC
// mode under a key and initialisation vector drawn from a password by PBKDF2, and kept as Base64.
// Deriving is slow on purpose, so a caller that reads often keeps the derived key of each password.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace config {

struct PrefKey {
    std::array<std::uint8_t, 32> key{};
    std::array<std::uint8_t, 16> iv{};
};

// Lower-case hexadecimal MD5 of the UTF-8 text, 32 digits.
std::string md5Hex(std::string_view text);
PrefKey derivePrefKey(std::string_view password, std::string_view salt, int iterations);

std::string encipherText(const PrefKey& key, std::string_view utf8);
// Empty when the text is not Base64 of something this key enciphered.
std::optional<std::string> decipherText(const PrefKey& key, std::string_view base64);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);
// UTF-8 and UTF-16 (little-endian). A byte that is no part of a character becomes U+FFFD on the
// way out; a lone surrogate on the way back makes the whole text unreadable.
std::string utf8ToUtf16(std::string_view utf8);
std::optional<std::string> utf16ToUtf8(std::string_view utf16);

}  // namespace config
