// Small helpers for the texts that the server and the save file hand us: trimming, splitting at a
// separator, reading whole numbers, and counting or cutting UTF-8 by characters, so that a name is
// never cut through the middle of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// Without the spaces, tabs and line breaks around it.
std::string_view trim(std::string_view s);
// Every piece between separators, empty ones included: "a||b" gives three.
std::vector<std::string> split(std::string_view s, char separator);
std::string join(const std::vector<std::string>& parts, char separator);

// A decimal whole number that fits an int, with an optional sign and nothing else around it.
std::optional<int> parseInt(std::string_view s);
// A decimal number as written by formatFloat or by hand ("2.5", "1e-05", "5000"), in any locale.
std::optional<float> parseFloat(std::string_view s);
std::optional<double> parseDouble(std::string_view s);
// The shortest text that reads back to the same value, with a point whatever the locale.
std::string formatFloat(float v);
std::string formatDouble(double v);

// Characters (code points) in UTF-8 text; a stray byte counts as one.
std::size_t utf8Length(std::string_view s);
// The first `count` characters, never a part of one.
std::string utf8Prefix(std::string_view s, std::size_t count);

}  // namespace config
