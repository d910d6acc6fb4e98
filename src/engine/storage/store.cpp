/*
 * Keeps typed values in a map and turns them into JSON text and back. Each real change raises
 * revision_, and snapshot() records the revision it wrote, so comparing the two tells whether
 * there is anything to save. load() fills the map through fromJson(); a file that fails there is
 * moved aside, or, if that fails too, the store is marked as not writable. Types matter
 * throughout: a value is stored, compared and read back as the exact type it was set with.
 */
#include "engine/storage/store.hpp"

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/storage/atomic_file.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

Store::Store(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

void Store::load() {
    values_.clear();
    std::string text, error;
    const ReadResult read = readFile(file_, text, error);
    // With no file the revision stays as it is, so an untouched new store is not dirty and no file
    // is made for it.
    if (read == ReadResult::Missing) return;
    // A stray byte or a lone half of an escaped surrogate pair in a text (a file written by hand or
    // by another program) costs that character alone, not the whole file.
    if (read == ReadResult::Ok && fromJson(validJsonText(text), error)) return;
    values_.clear();
    std::string moveError;
    const std::filesystem::path aside = moveAside(file_, &moveError);
    // The store still works in memory from here on; only writing is ruled out, through writable().
    if (aside.empty()) {
        writable_ = false;
        Log::errorf(
            "{} ({}) is damaged ({}) and cannot be moved aside ({}); starting with defaults and "
            "leaving it untouched",
            name_, file_.string(), error, moveError);
        return;
    }
    // After a successful move the revision is raised, which makes the store dirty, so that a fresh
    // file is written at closing even if nothing is set.
    Log::errorf("{} ({}) is damaged ({}); moved it to {} and started with defaults", name_, file_.string(),
                error, aside.filename().string());
    // The defaults are what is on record now.
    ++revision_;
}

std::optional<Store::Value> Store::get(std::string_view key) const {
    // The map's std::less<> compares a string_view with the keys directly, so a lookup builds no
    // temporary string.
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

namespace {
template <class T>
T read(const std::map<std::string, Store::Value, std::less<>>& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // There is no conversion between types: an int 3 read with getFloat() gives the fallback, not
    // 3.0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}
}  // namespace

int Store::getInt(std::string_view key, int fallback) const { return read(values_, key, fallback); }
float Store::getFloat(std::string_view key, float fallback) const { return read(values_, key, fallback); }
std::string Store::getString(std::string_view key, std::string fallback) const {
    return read(values_, key, std::move(fallback));
}
bool Store::getBool(std::string_view key, bool fallback) const { return read(values_, key, fallback); }

void Store::setFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN, so they are stopped before they reach the map.
    if (!std::isfinite(value)) {
        Log::warnf("{}: {} for \"{}\" is not a number that can be kept; the old value stays", name_, value,
                   key);
        return;
    }
    set(key, value);
}

void Store::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Setting an equal value leaves the store clean. Variants are equal only if their types
        // match as well, so replacing int 1 with true counts as a change.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    ++revision_;
}

bool Store::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Removing a key that is not there is no change and must not make the store dirty.
    if (it == values_.end()) return;
    values_.erase(it);
    ++revision_;
}

void Store::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    ++revision_;
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

std::string Store::snapshot() {
    std::string text = toJson();
    // Both marks are cleared when the text is taken, not when it reaches the disk; a change made
    // after this raises revision_ again and is caught by the next snapshot.
    snapshotRevision_ = revision_;
    flushWanted_ = false;
    return text;
}

std::string Store::toJson() const {
    // Starting from an object makes an empty store come out as {} rather than null, which
    // fromJson() would refuse.
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): it loses the variant's index in std::visit
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // A float goes out as the double it widens to, which reads back to the same float.
                if constexpr (std::is_same_v<T, float>)
                    doc[key] = static_cast<double>(v);
                else
                    doc[key] = v;
            },
            value);
        // NOLINTEND(clang-analyzer-core.CallAndMessage)
    }
    // A text that is no UTF-8 is written with the replacement mark rather than failing the file.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Builds a separate map and swaps it in only at the end, so a text refused halfway leaves the
// present values and revisions alone.
bool Store::fromJson(std::string_view text, std::string& error) {
    // The last argument turns exceptions off; a syntax error then gives a discarded value, tested
    // next.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    std::map<std::string, Value, std::less<>> values;
    for (auto& [key, v] : doc.items()) {
        if (v.is_boolean()) {
            values.emplace(key, v.get<bool>());
        } else if (v.is_string()) {
            values.emplace(key, v.get<std::string>());
        } else if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            // An unsigned number above the signed range would wrap in n: 18446744073709551615
            // turns into -1 and would pass the int check below. It is therefore tested in its
            // unsigned form first.
            if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
                error = "\"" + key + "\" is out of range";
                return false;
            }
            // Values are kept as int, so 3000000000 is refused rather than cut down to another
            // number.
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                error = "\"" + key + "\" is out of range";
                return false;
            }
            // A number without a fraction or exponent becomes an int. A float such as 2.0 is
            // written with its decimal point, so it keeps its type across a save.
            values.emplace(key, static_cast<int>(n));
        } else if (v.is_number_float()) {
            const double d = v.get<double>();
            // Written as a negated comparison so that NaN would fail it too; 1e39 fits a double
            // but not a float and is refused.
            if (!(std::fabs(d) <= std::numeric_limits<float>::max())) {
                error = "\"" + key + "\" is out of range";
                return false;
            }
            values.emplace(key, static_cast<float>(d));
        } else {
            // Null, arrays and nested objects end up here, and one of them refuses the whole text.
            error = "\"" + key + "\" holds no value of a known type";
            return false;
        }
    }
    values_ = std::move(values);
    ++revision_;
    // The contents now match the text they came from, so the store counts as clean.
    snapshotRevision_ = revision_;
    return true;
}

}  // namespace engine
