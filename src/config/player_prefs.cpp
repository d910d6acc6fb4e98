/*
 * Each write fetches the store, enciphers the text if the switch is on, stores it and clears the
 * key's mark as reported. Each read looks at the type actually stored, takes a fitting native
 * value as it is and otherwise tries the text, both enciphered and plain, before it falls back to
 * the default. Without a store, reads give the default and writes are logged and dropped.
 */
#include "config/player_prefs.hpp"

#include "config/text.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/storage.hpp"

namespace {

engine::Store* store() {
    if (!engine::Storage::exists()) return nullptr;
    return &engine::Storage::current().preferences();
}

engine::Store* storeToWrite(const std::string& key) {
    engine::Store* s = store();
    if (!s) engine::Log::error("CPlayerPrefs: no preferences to keep \"" + key + "\" in");
    return s;
}

}  // namespace

std::string CPlayerPrefs::passwordFor(std::string_view key) {
    // The salt is appended in decimal: with a salt of 7, the key "coins" hashes "coins7". A
    // changed salt gives every preference another password, so values enciphered before it no
    // longer decipher.
    return config::md5Hex(std::string(key) + std::to_string(salt.get()));
}

const config::PrefKey& CPlayerPrefs::keyFor(const std::string& key) {
    auto& keys = keys_.get();
    auto it = keys.find(key);
    // A cached key serves only while both salts are those it was made with; otherwise it is
    // derived again and replaced below.
    if (it != keys.end() && it->second.salt == salt.get() && it->second.cipherSalt == cipherSalt.get())
        return it->second.key;
    Derived d{salt, cipherSalt, config::derivePrefKey(passwordFor(key), cipherSalt.get(), kDerivationRounds)};
    // Map nodes do not move, so the returned reference survives later insertions of other keys.
    return keys.insert_or_assign(key, std::move(d)).first->second.key;
}

std::string CPlayerPrefs::scramble(const std::string& key, std::string_view text) {
    return config::encipherText(keyFor(key), text);
}

// One block of 16 bytes makes 24 Base64 characters, six groups of four, hence both tests; a plain
// "120" fails at the first.
std::optional<std::string> CPlayerPrefs::unscramble(const std::string& key, std::string_view text) {
    // Nothing this cipher writes is shorter than one block in Base64; skip plain texts quickly.
    if (text.size() < 24 || text.size() % 4 != 0) return std::nullopt;
    return config::decipherText(keyFor(key), text);
}

void CPlayerPrefs::unreadable(const std::string& key, const char* type) {
    // Reported once until the value is written again, as some are read every frame.
    if (!reported_->insert(key).second) return;
    engine::Log::warning(std::string("CPlayerPrefs: the stored value of \"") + key + "\" cannot be read as " +
                         type + "; using the default");
}

namespace {
// The setters call this after storing; one that found no store has returned earlier, so the mark
// stays.
void written(std::set<std::string, std::less<>>& reported, const std::string& key) {
    auto it = reported.find(key);
    if (it != reported.end()) reported.erase(it);
}
}  // namespace

void CPlayerPrefs::SetInt(const std::string& key, int val) {
    engine::Store* s = storeToWrite(key);
    if (!s) return;
    // The two forms also differ in type: enciphered numbers are stored as text, plain ones as a
    // native int.
    if (_useRijndael)
        s->setString(key, scramble(key, std::to_string(val)));
    else
        s->setInt(key, val);
    written(reported_, key);
}

int CPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    engine::Store* s = store();
    if (!s) return defaultValue;
    std::optional<engine::Store::Value> v = s->get(key);
    if (!v) return defaultValue;
    if (const int* i = std::get_if<int>(&*v)) return *i;
    if (const bool* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
    if (const std::string* t = std::get_if<std::string>(&*v)) {
        // A stored "42" is too short to decipher and is read as plain by the next step. A native
        // float matches none of these cases and gives the default.
        if (std::optional<std::string> plain = unscramble(key, *t))
            if (std::optional<int> n = config::parseInt(*plain)) return *n;
        if (std::optional<int> n = config::parseInt(*t)) return *n;
    }
    unreadable(key, "a whole number");
    return defaultValue;
}

void CPlayerPrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool CPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    // The default is passed on as 1 or 0, so a value that cannot be read also comes back as
    // defaultValue.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void CPlayerPrefs::SetFloat(const std::string& key, float val) {
    engine::Store* s = storeToWrite(key);
    if (!s) return;
    // Floats are written as text in both forms; the native float and int cases in GetFloat() serve
    // values stored in another way.
    const std::string text = config::formatFloat(val);
    s->setString(key, _useRijndael ? scramble(key, text) : text);
    written(reported_, key);
}

float CPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    engine::Store* s = store();
    if (!s) return defaultValue;
    std::optional<engine::Store::Value> v = s->get(key);
    if (!v) return defaultValue;
    if (const float* f = std::get_if<float>(&*v)) return *f;
    if (const int* i = std::get_if<int>(&*v)) return static_cast<float>(*i);
    if (const std::string* t = std::get_if<std::string>(&*v)) {
        if (std::optional<std::string> plain = unscramble(key, *t))
            if (std::optional<float> f = config::parseFloat(*plain)) return *f;
        if (std::optional<float> f = config::parseFloat(*t)) return *f;
    }
    unreadable(key, "a number");
    return defaultValue;
}

void CPlayerPrefs::SetString(const std::string& key, const std::string& val) {
    engine::Store* s = storeToWrite(key);
    if (!s) return;
    s->setString(key, _useRijndael ? scramble(key, val) : val);
    written(reported_, key);
}

std::string CPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    engine::Store* s = store();
    if (!s) return defaultValue;
    std::optional<engine::Store::Value> v = s->get(key);
    if (!v) return defaultValue;
    if (const std::string* t = std::get_if<std::string>(&*v)) {
        // Text that does not decipher counts as plain and is returned unchanged, so only a value
        // of another type is reported here.
        if (std::optional<std::string> plain = unscramble(key, *t)) return *plain;
        return *t;
    }
    unreadable(key, "text");
    return defaultValue;
}

void CPlayerPrefs::SetDouble(const std::string& key, double value) {
    engine::Store* s = storeToWrite(key);
    if (!s) return;
    s->setString(key, config::formatDouble(value));
    written(reported_, key);
}

double CPlayerPrefs::GetDouble(const std::string& key, double defaultValue) {
    engine::Store* s = store();
    if (!s) return defaultValue;
    std::optional<engine::Store::Value> v = s->get(key);
    if (!v) return defaultValue;
    if (const float* f = std::get_if<float>(&*v)) return *f;
    if (const int* i = std::get_if<int>(&*v)) return *i;
    if (const std::string* t = std::get_if<std::string>(&*v)) {
        // Empty text reads as 0, not as the caller's default, and is not reported.
        if (t->empty()) return 0;
        // Plain text is tried first, the reverse of the other getters, because SetDouble() never
        // enciphers; deciphering is only the fallback.
        if (std::optional<double> d = config::parseDouble(*t)) return *d;
        if (std::optional<std::string> plain = unscramble(key, *t))
            if (std::optional<double> d = config::parseDouble(*plain)) return *d;
    }
    unreadable(key, "a number");
    return defaultValue;
}

bool CPlayerPrefs::HasKey(const std::string& key) {
    engine::Store* s = store();
    return s && s->hasKey(key);
}

void CPlayerPrefs::Save() {
    if (engine::Store* s = store()) s->flush();
}

// This touches no stored value: each keeps its form until it is next written.
void CPlayerPrefs::useRijndael(bool use) { _useRijndael = use; }
