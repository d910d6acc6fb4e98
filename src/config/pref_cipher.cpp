/*
 * Enciphering goes from UTF-8 to UTF-16 to AES blocks to Base64, and deciphering takes the same
 * steps backwards, giving nullopt at the first step that refuses its input. Both directions share
 * run, which differs only by a flag. No state is kept between calls, so a text reads back only
 * under a key derived from the same password, salt and iteration count.
 */
#include "config/pref_cipher.hpp"

#include <openssl/evp.h>

#include <memory>

namespace config {

std::string md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, and two digits for each byte, so 0x0a gives "0a" and keeps its zero.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    while (out.size() < 32) out.insert(out.begin(), '0');
    return out;
}

PrefKey derivePrefKey(std::string_view password, std::string_view salt, int iterations) {
    // One derivation fills key and vector together: the first 32 bytes are the key, the last 16
    // the vector. Changing the split, the hash or the count makes stored values unreadable.
    std::uint8_t bytes[48];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                      iterations, EVP_sha1(), sizeof bytes, bytes);
    PrefKey k;
    std::copy(bytes, bytes + 32, k.key.begin());
    std::copy(bytes + 32, bytes + 48, k.iv.begin());
    return k;
}

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Gives raw bytes, or nullopt as soon as an OpenSSL step fails. The context frees itself on each
// return.
std::optional<std::string> run(const PrefKey& key, std::string_view in, bool encrypt) {
    Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.key.data(), key.iv.data(),
                                  encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when enciphering, so 32 spare bytes leave room in both
    // directions. The surplus is cut off below.
    std::string out(in.size() + 32, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    // Writes the held-back last block after the n bytes already there. When deciphering, it fails
    // if the padding is wrong, which is how a wrong key usually shows.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
    // Enciphering 20 bytes: the buffer has 52, Update writes 16, Final 16, and 32 remain.
    out.resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(tail));
    return out;
}

}  // namespace

std::string encipherText(const PrefKey& key, std::string_view utf8) {
    // "abc" is 6 bytes of UTF-16, padded to one block of 16, which makes 24 Base64 characters.
    return toBase64(run(key, utf8ToUtf16(utf8), true).value_or(std::string()));
}

std::optional<std::string> decipherText(const PrefKey& key, std::string_view base64) {
    std::optional<std::string> bytes = fromBase64(base64);
    // Padded CBC output is at least one whole block, even for an empty text, so other lengths are
    // refused before the cipher runs.
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
    std::optional<std::string> plain = run(key, *bytes, false);
    if (!plain || plain->size() % 2 != 0) return std::nullopt;
    // The surrogate checks in here can still turn away bytes that happened to end in valid
    // padding.
    return utf16ToUtf8(*plain);
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // This includes '=', which fromBase64 handles before it asks.
    return -1;
}
}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        // Absent bytes count as zero, so the shifts below are the same for a short last group.
        for (std::size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<std::uint8_t>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and '=' takes the rest. The single byte 0x4D gives v =
        // 0x4D0000, sextets 19 and 16, and so "TQ==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
    // Unpadded text is refused here. Empty text passes and gives an empty string, not nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding may stand only in the last two places of the last group. The shift keeps the
            // real bits in their usual position.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            const int s = sextet(c);
            // Once padding has begun no other character may follow, so "TQ=A" is refused.
            if (s < 0 || pad) return std::nullopt;
            v = (v << 6) | static_cast<std::uint32_t>(s);
        }
        out += static_cast<char>((v >> 16) & 255);
        // Each '=' drops one byte: "TQ==" has pad 2 and yields only 0x4D.
        if (pad < 2) out += static_cast<char>((v >> 8) & 255);
        if (pad < 1) out += static_cast<char>(v & 255);
    }
    return out;
}

std::string utf8ToUtf16(std::string_view s) {
    std::string out;
    // Low byte first: U+20AC is written as AC 20.
    auto unit = [&out](std::uint32_t u) {
        out += static_cast<char>(u & 255);
        out += static_cast<char>(u >> 8);
    };
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<std::uint8_t>(s[i]);
        // These defaults stand unless a whole valid sequence is found, so a bad byte gives one
        // U+FFFD and reading resumes at the very next byte.
        std::uint32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            // 0 marks a byte that cannot lead a sequence, such as a stray continuation byte. The
            // length check keeps the loop below inside the text.
            std::size_t need = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
            bool ok = need && i + need <= s.size();
            std::uint32_t v = need == 2 ? b & 0x1F : need == 3 ? b & 0x0F : b & 0x07;
            for (std::size_t k = 1; ok && k < need; ++k) {
                const auto c = static_cast<std::uint8_t>(s[i + k]);
                ok = (c & 0xC0) == 0x80;
                v = (v << 6) | (c & 0x3F);
            }
            // The smallest value that needs this many bytes. It refuses overlong forms: C0 80
            // decodes to 0, below 0x80.
            const std::uint32_t least = need == 2 ? 0x80 : need == 3 ? 0x800 : 0x10000;
            if (ok && v >= least && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                n = need;
            }
        }
        // Splits into a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 | (cp >> 10));
            unit(0xDC00 | (cp & 0x3FF));
        } else {
            unit(cp);
        }
        i += n;
    }
    return out;
}

std::optional<std::string> utf16ToUtf8(std::string_view s) {
    // An even size also keeps the second byte read by at() in range.
    if (s.size() % 2) return std::nullopt;
    std::string out;
    auto at = [&s](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[i])) |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[i + 1])) << 8;
    };
    for (std::size_t i = 0; i < s.size(); i += 2) {
        std::uint32_t cp = at(i);
        // A low half is only valid right after a high one, and that case consumes it below.
        if (cp >= 0xDC00 && cp <= 0xDFFF) return std::nullopt;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 2 >= s.size()) return std::nullopt;
            const std::uint32_t low = at(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // The reverse of the split in utf8ToUtf16: D83D and DE00 give 0x1F600. The extra step
            // of i skips the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace config
