// The saved state of the parking places: the planes and the unopened gift boxes on them, written
// as JSON with the fields in the order they are declared and no white space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlaneObject {
    int level = 1;  // from 1
    bool flying = false;
    int parkingIndex = 0;
};

struct BoxObject {
    int planeLevel = 1;  // the level of the plane inside, from 1
    int parkingIndex = 0;
};

struct SaveObject {
    std::vector<PlaneObject> listPlanes;
    std::vector<BoxObject> listBoxes;

    std::string toJson() const;
    // None, with the reason in `error`, when the text is no JSON object of this shape. An entry
    // that lacks a field or has one of the wrong type is left out and counted in `skipped`.
    static std::optional<SaveObject> fromJson(std::string_view text, std::string& error, int& skipped);
};
