// Salted password hashes for the accounts: what the store keeps instead of the password.
#pragma once

#include <string>
#include <string_view>

namespace server {

struct PasswordHash {
    std::string salt;  // hex
    std::string hash;  // hex
};

// A fresh random salt and the hash of the password under it.
PasswordHash hashPassword(std::string_view password);
// Compares in constant time.
bool checkPassword(std::string_view password, const PasswordHash& stored);

}  // namespace server
