// Copies the player's server-held coins and skins into the game's copy of them, and hands the
// server's answer to a skin purchase to the shop. The shop sits on a higher floor, so it attaches
// itself here while its screen is open.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/object/component.hpp"
#include "netclient/value.hpp"

#include <functional>
#include <string>

namespace Net {
class Entity;
}

class cs2LuaInterface : public engine::Behaviour<cs2LuaInterface> {
public:
    // What the open skin shop wants to hear.
    struct Shop {
        const void* owner = nullptr;
        std::function<void()> refreshAllNameButton;
        std::function<void(int result, const std::string& msg)> onBuySkin;
    };
    static inline engine::ClassState<Shop> shop{};
    static void attachShop(Shop s);
    // Only the shop that attached can detach.
    static void detachShop(const void* owner);

    static void setCommonProp(Net::Entity* entity, const std::string& propName, const Net::Value& propNew,
                              const Net::Value& propOld);
    static void onPublicAvatarRPC(const std::string& callName, const std::string& data);
};
