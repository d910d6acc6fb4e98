/*
 * Turns the planes and boxes on the parking places into JSON text and back. Reading is lenient by
 * entry and strict by document: a bad entry is dropped and counted, while text that is no JSON
 * object gives no save at all. Levels and place indices are checked for type and int range here,
 * not for whether such a level or place exists.
 */
#include "modes/merge/save_object.hpp"

#include "engine/core/utf8.hpp"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Leaves out untouched on failure. A fraction such as 2.0 is refused, and so is 3000000000, which
// a plain cast to int would distort.
bool readInt(const json& entry, const char* key, int& out) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return false;
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::string SaveObject::toJson() const {
    // ordered_json keeps the fields as inserted; plain json would sort them by name.
    ordered_json planes = ordered_json::array();
    for (const PlaneObject& p : listPlanes)
        planes.push_back(
            ordered_json{{"level", p.level}, {"flying", p.flying}, {"parkingIndex", p.parkingIndex}});
    ordered_json boxes = ordered_json::array();
    for (const BoxObject& b : listBoxes)
        boxes.push_back(ordered_json{{"planeLevel", b.planeLevel}, {"parkingIndex", b.parkingIndex}});
    ordered_json all;
    all["listPlanes"] = std::move(planes);
    all["listBoxes"] = std::move(boxes);
    return all.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<SaveObject> SaveObject::fromJson(std::string_view text, std::string& error, int& skipped) {
    // Reset first, so the count is valid on the failing returns too.
    skipped = 0;
    // What does not belong in a text costs that character, not every plane.
    const json doc = json::parse(engine::validJsonText(text), nullptr, false);
    // Parsing runs with exceptions turned off, so broken text arrives as a discarded value instead
    // of a throw.
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SaveObject save;
    // A list that is absent or no array counts as empty: the text {} loads as a save without
    // planes or boxes.
    if (const auto it = doc.find("listPlanes"); it != doc.end() && it->is_array()) {
        for (const json& entry : *it) {
            PlaneObject p;
            const auto flying = entry.is_object() ? entry.find("flying") : entry.end();
            // The object test comes first, so readInt is not asked to search a number or a string.
            // An entry with "flying": 1 is skipped, since 1 is not a boolean.
            if (!entry.is_object() || !readInt(entry, "level", p.level) ||
                !readInt(entry, "parkingIndex", p.parkingIndex) || flying == entry.end() ||
                !flying->is_boolean()) {
                ++skipped;
                continue;
            }
            p.flying = flying->get<bool>();
            save.listPlanes.push_back(p);
        }
    }
    if (const auto it = doc.find("listBoxes"); it != doc.end() && it->is_array()) {
        for (const json& entry : *it) {
            BoxObject b;
            if (!entry.is_object() || !readInt(entry, "planeLevel", b.planeLevel) ||
                !readInt(entry, "parkingIndex", b.parkingIndex)) {
                ++skipped;
                continue;
            }
            save.listBoxes.push_back(b);
        }
    }
    return save;
}
