// The skin catalogue. A skin is named by a key ("red", "changE") that the shop, the server and
// snake creation share. For each key it holds the display name and coin price (a fixed table),
// the skin's template (an object whose child "headAll" is the snake to clone and whose children
// "bodyItem1".."bodyItem10" are its segments), and the picture the shop shows. It also picks
// skins for new bots. Users read the tables of `instance`, the first catalogue made.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "shell/services/snake_shop_item.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace shell {

// A small table that keeps its keys in the order they were first entered.
template <class V>
class KeyTable {
public:
    const V* find(const std::string& key) const {
        for (auto& [k, v] : rows_)
            if (k == key) return &v;
        return nullptr;
    }
    void set(const std::string& key, V value) {
        for (auto& [k, v] : rows_)
            if (k == key) {
                v = std::move(value);
                return;
            }
        rows_.emplace_back(key, std::move(value));
    }
    const std::vector<std::pair<std::string, V>>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<std::pair<std::string, V>> rows_;
};

}  // namespace shell

class skinConfigData : public engine::Behaviour<skinConfigData> {
public:
    using Template = engine::Ref<engine::GameObject>;
    static constexpr int kMaxSegments = 10;

    // Key to price and display name, in catalogue order.
    static const shell::KeyTable<SnakeShopItem>& skinClientConfig();
    static constexpr int defaultPrice = 10000;
    static inline engine::ClassState<engine::Ref<skinConfigData>> instance{nullptr};

    Template redSkinPrefab, greenSkinPrefab, blueSkinPrefab, zhongGuoXinSkinPrefab, caoMaoSkinPrefab,
        huangShuLangSkinPrefab, mengMianCiKeSkinPrefab, jueDiJingLongSkinPrefab, meiYingLongSkinPrefab,
        kongTianShiSkinPrefab, changESkinPrefab, baXiGouGouSkinPrefab, xiBanYaLaoHuSkinPrefab;

    shell::KeyTable<Template> skinConfigPrefab;
    shell::KeyTable<std::vector<Template>> skinConfigBody;
    shell::KeyTable<Template> skinConfigShopPic;

    // The template field of a catalogue key, for whoever fills them in.
    Template* templateField(const std::string& key);

    void awake() override;

    engine::GameObject* getUserPrefab(const std::string& name) const;
    // The segment templates, possibly none; empty when the key has no template.
    std::optional<std::vector<Template>> getBodyPrefabList(const std::string& name) const;
    std::string getRandomSkin() const;
    static int getClientPrice(const std::string& name);
    static std::string getClientDesc(const std::string& name);
    engine::GameObject* getSkinShopPic(const std::string& name) const;
    void addShopPic(const std::string& name, engine::GameObject* obj);
    void addPrefab(const std::string& name, engine::GameObject* obj);
};
