// A label for large numbers: whatever is set is shown shortened to K, M or B with two decimals
// once it reaches a thousand, a million or a billion.
#pragma once

#include "engine/object/component.hpp"

#include <string>

class TrimNumberText : public engine::Behaviour<TrimNumberText> {
public:
    void SetText(const std::string& text);
};
