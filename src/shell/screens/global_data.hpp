// What the skin shop shares with the rest of the game while it is open and after: its notice
// label, its items by skin key and its confirmation window.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/game_object.hpp"
#include "shell/services/skin_config_data.hpp"

namespace engine {
class Label;
}

class globalData {
public:
    static inline engine::ClassState<engine::Ref<engine::Label>> shopNoticeLabel{};
    static inline engine::ClassState<shell::KeyTable<engine::Ref<engine::GameObject>>> shopAllButton{};
    static inline engine::ClassState<engine::Ref<engine::GameObject>> BuyWindow{};
};
