// The avatars of an account, by database id, in the order the server listed them. It travels in
// events as a list of the avatars' entries, each holding its own "dbid", so that the order holds.
#pragma once

#include "netclient/value.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Net {

class AvatarTable {
public:
    using Entry = Value::Table;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    // Adds an entry under its "dbid"; false (and nothing added) when that id is there already or
    // the entry has no such id.
    bool add(const Entry& entry);
    bool remove(std::uint64_t dbid);
    const Entry* find(std::uint64_t dbid) const;
    const std::vector<std::pair<std::uint64_t, Entry>>& entries() const { return entries_; }

    // An entry's "dbid" and "name", read leniently: 0 and empty when absent or of another kind.
    static std::uint64_t dbidOf(const Entry& entry);
    static std::string nameOf(const Entry& entry);

    // As an event argument, and back.
    Value toValue() const;
    static AvatarTable fromValue(const Value& v);

private:
    std::vector<std::pair<std::uint64_t, Entry>> entries_;
};

}  // namespace Net
