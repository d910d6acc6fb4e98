/*
 * Turns a password into a salted PBKDF2-HMAC-SHA256 hash and checks a password against a stored
 * one. Both go through derive(), so a check repeats the first hashing and compares the results as
 * hex text. Rounds, sizes and hex form are not kept beside the hash, so changing one leaves
 * existing accounts unable to match.
 */
#include "standins/server/password.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace server {

namespace {

// Enough rounds to make a stolen table slow to try, few enough that a log-in stays quick.
constexpr int kRounds = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

std::string hex(const unsigned char* p, std::size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        s.push_back(kDigits[p[i] >> 4]);
        s.push_back(kDigits[p[i] & 15]);
    }
    return s;
}

std::string derive(std::string_view password, std::string_view salt) {
    std::array<unsigned char, kHashBytes> out{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kRounds, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
        throw std::runtime_error("password hash failed");
    return hex(out.data(), out.size());
}

}  // namespace

PasswordHash hashPassword(std::string_view password) {
    std::array<unsigned char, kSaltBytes> salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("no random bytes for a salt");
    PasswordHash h;
    h.salt = hex(salt.data(), salt.size());
    // The salt enters as its 32 hex characters, not as the 16 raw bytes, because checkPassword()
    // has just that text to pass back.
    h.hash = derive(password, h.salt);
    return h;
}

bool checkPassword(std::string_view password, const PasswordHash& stored) {
    const std::string h = derive(password, stored.salt);
    // The lengths must agree first, since CRYPTO_memcmp reads h.size() bytes from both sides.
    return h.size() == stored.hash.size() && CRYPTO_memcmp(h.data(), stored.hash.data(), h.size()) == 0;
}

}  // namespace server
