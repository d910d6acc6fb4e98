// The stored preferences as the game uses them: ints, bools, floats, strings and doubles by key,
// over the engine's preference store. Once scrambling is switched on, ints, bools, floats and
// strings are kept enciphered under a key of their own for each preference; doubles (clock stamps)
// always stay plain. A value kept in the other form than the switch says is still read, so that
// switching scrambling on loses nothing; one that cannot be read at all gives the caller's default
// and one line in the log.
#pragma once

#include "config/pref_cipher.hpp"
#include "engine/core/class_state.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

class CPlayerPrefs {
public:
    static void SetInt(const std::string& key, int val);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetBool(const std::string& key, bool value);
    // True exactly when the stored int is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetFloat(const std::string& key, float val);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& val);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetDouble(const std::string& key, double value);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static bool HasKey(const std::string& key);
    // Asks for the preferences to reach the disk at the end of this frame.
    static void Save();
    static void useRijndael(bool use);

    // Once set it stays set for the rest of the run.
    static inline engine::ClassState<bool> _useRijndael{false};
    // Mixed into every preference's password. A setting; never logged.
    static inline engine::ClassState<std::int32_t> salt{208137};
    // The salt of the key derivation and its rounds. Settings; never logged.
    static inline engine::ClassState<std::string> cipherSalt{"bracken-loop:prefs"};
    static constexpr int kDerivationRounds = 1000;

    // The password of one preference: MD5 of the key and the salt, in hexadecimal.
    static std::string passwordFor(std::string_view key);

private:
    static const config::PrefKey& keyFor(const std::string& key);
    static std::string scramble(const std::string& key, std::string_view text);
    static std::optional<std::string> unscramble(const std::string& key, std::string_view text);
    static void unreadable(const std::string& key, const char* type);

    // Derived keys by preference key and the salts they were made with: balances are read every
    // frame and deriving takes a while.
    struct Derived {
        std::int32_t salt;
        std::string cipherSalt;
        config::PrefKey key;
    };
    static inline engine::ClassState<std::map<std::string, Derived, std::less<>>> keys_{};
    // Keys whose stored value could not be read and have been reported; reported again after a write.
    static inline engine::ClassState<std::set<std::string, std::less<>>> reported_{};
};
