/*
 * Keeps the entries in one vector of id and entry pairs, so a lookup walks it from the front and a
 * removal closes the gap without disturbing the order. Insertion goes through add, which looks the
 * id up first, so no id occurs twice. fromValue rebuilds a table through add as well, and drops
 * list items that are not tables or that add refuses.
 */
#include "online/avatar_table.hpp"

#include <algorithm>

namespace Net {

std::uint64_t AvatarTable::dbidOf(const Entry& entry) {
    auto it = entry.find("dbid");
    if (it == entry.end()) return 0;
    const Value& v = it->second;
    if (const auto* u = v.find<std::uint64_t>()) return *u;
    // Signed ids count only when positive: the cast would turn -5 into 18446744073709551611, so it
    // reads as 0, the same as an absent id.
    if (const auto* i = v.find<std::int64_t>()) return *i > 0 ? static_cast<std::uint64_t>(*i) : 0;
    if (const auto* u32 = v.find<std::uint32_t>()) return *u32;
    if (const auto* i32 = v.find<std::int32_t>()) return *i32 > 0 ? static_cast<std::uint64_t>(*i32) : 0;
    return 0;
}

std::string AvatarTable::nameOf(const Entry& entry) {
    auto it = entry.find("name");
    if (it == entry.end()) return {};
    if (const auto* s = it->second.find<std::string>()) return *s;
    return {};
}

bool AvatarTable::add(const Entry& entry) {
    auto it = entry.find("dbid");
    if (it == entry.end() || !it->second.is<std::uint64_t>()) return false;
    const std::uint64_t dbid = it->second.as<std::uint64_t>();
    if (find(dbid)) return false;
    entries_.emplace_back(dbid, entry);
    return true;
}

bool AvatarTable::remove(std::uint64_t dbid) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == dbid; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

// The pointer leads into the vector, so a later add, remove or clear can leave it dangling.
const AvatarTable::Entry* AvatarTable::find(std::uint64_t dbid) const {
    for (const auto& [id, entry] : entries_)
        if (id == dbid) return &entry;
    return nullptr;
}

Value AvatarTable::toValue() const {
    Value::List list;
    list.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) list.emplace_back(entry);
    return Value(std::move(list));
}

AvatarTable AvatarTable::fromValue(const Value& v) {
    AvatarTable t;
    if (const auto* list = v.find<Value::List>())
        for (const Value& e : *list)
            if (const auto* entry = e.find<Value::Table>()) t.add(*entry);
    return t;
}

}  // namespace Net
