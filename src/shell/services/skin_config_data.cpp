/*
 * Fills the catalogue's tables from its template fields and answers lookups by skin key. `awake`
 * runs each field through `addPrefab`, which enters the template and its segments, so the fields
 * must be filled before then. Prices and names come from a separate fixed table that needs no
 * instance. `getRandomSkin` draws on both the short lists above it and the registered rows.
 */
#include "shell/services/skin_config_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/object/game_object.hpp"

#include <array>

namespace {

// The order templates are entered in; every catalogue object does this with its own.
constexpr std::array<const char*, 13> kRegistrationOrder = {
    "green",        "red",          "blue",          "zhongGuoXin", "caoMao",
    "huangShuLang", "mengMianCiKe", "jueDiJingLong", "meiYingLong", "kongTianShi",
    "changE",       "baXiGouGou",   "xiBanYaLaoHu"};

// `getRandomSkin` indexes both short lists with a draw from 0 to 3, upper end excluded, so a
// change of length has to be made there too.
constexpr std::array<const char*, 3> kPlainSkins = {"red", "green", "blue"};
constexpr std::array<const char*, 3> kFeaturedSkins = {"mengMianCiKe", "zhongGuoXin", "huangShuLang"};

}  // namespace

const shell::KeyTable<SnakeShopItem>& skinConfigData::skinClientConfig() {
    // Built on the first call and kept for the program's life, so pointers found in it stay good.
    static const shell::KeyTable<SnakeShopItem> table = [] {
        shell::KeyTable<SnakeShopItem> t;
        t.set("red", {10, "Red"});
        t.set("green", {10, "Green"});
        t.set("blue", {10, "Yellow"});
        t.set("zhongGuoXin", {50, "Rocket"});
        t.set("caoMao", {50, "Worker"});
        t.set("huangShuLang", {50, "Wolf"});
        t.set("mengMianCiKe", {30, "Soldier"});
        t.set("jueDiJingLong", {300, "King"});
        t.set("meiYingLong", {300, "Rose"});
        t.set("kongTianShi", {300, "Angel"});
        t.set("changE", {500, "Lover"});
        t.set("baXiGouGou", {100, "Dog"});
        t.set("xiBanYaLaoHu", {100, "Tiger"});
        return t;
    }();
    return table;
}

// Gives a pointer into this object, or null for an unknown key. `awake` uses the result untested,
// so each key of the registration order needs a row here.
skinConfigData::Template* skinConfigData::templateField(const std::string& key) {
    const std::pair<const char*, Template*> fields[] = {
        {"red", &redSkinPrefab},
        {"green", &greenSkinPrefab},
        {"blue", &blueSkinPrefab},
        {"zhongGuoXin", &zhongGuoXinSkinPrefab},
        {"caoMao", &caoMaoSkinPrefab},
        {"huangShuLang", &huangShuLangSkinPrefab},
        {"mengMianCiKe", &mengMianCiKeSkinPrefab},
        {"jueDiJingLong", &jueDiJingLongSkinPrefab},
        {"meiYingLong", &meiYingLongSkinPrefab},
        {"kongTianShi", &kongTianShiSkinPrefab},
        {"changE", &changESkinPrefab},
        {"baXiGouGou", &baXiGouGouSkinPrefab},
        {"xiBanYaLaoHu", &xiBanYaLaoHuSkinPrefab},
    };
    for (auto& [k, field] : fields)
        if (key == k) return field;
    return nullptr;
}

void skinConfigData::awake() {
    // The first copy becomes the shared instance and outlives its scene. A later copy leaves that
    // alone but still fills its own tables below.
    if (!instance.get()) {
        instance = engine::Ref<skinConfigData>(this);
        gameObject().dontDestroyOnLoad();
        // The templates have to outlive the scene they were made in, as the catalogue does.
        for (const char* key : kRegistrationOrder)
            if (engine::GameObject* t = templateField(key)->get()) t->dontDestroyOnLoad();
    }
    for (const char* key : kRegistrationOrder) addPrefab(key, templateField(key)->get());
}

void skinConfigData::addPrefab(const std::string& name, engine::GameObject* obj) {
    if (!obj) {
        engine::Log::info("name: " + name + " is null");
        return;
    }
    skinConfigPrefab.set(name, Template(obj));
    std::vector<Template> segments;
    // Numbered from 1; the first gap ends the list.
    for (int i = 1; i <= kMaxSegments; ++i) {
        engine::GameObject* segment = obj->find("bodyItem" + std::to_string(i));
        if (!segment) break;
        segments.emplace_back(segment);
    }
    // A template without segments still gets an empty list, which keeps it apart from an unknown
    // key and lets the random draw count it.
    skinConfigBody.set(name, std::move(segments));
}

engine::GameObject* skinConfigData::getUserPrefab(const std::string& name) const {
    const Template* t = skinConfigPrefab.find(name);
    return t ? t->get() : nullptr;
}

std::optional<std::vector<skinConfigData::Template>> skinConfigData::getBodyPrefabList(
    const std::string& name) const {
    if (const auto* list = skinConfigBody.find(name)) return *list;
    return std::nullopt;
}

std::string skinConfigData::getRandomSkin() const {
    if (skinConfigBody.size() == 0) return "";
    // The draw runs from 0 to 99: 0 to 50 gives a plain skin (51%), 51 to 70 a featured one (20%),
    // and the rest (29%) a row from the whole table, plain skins included. With all 13 registered,
    // "red" comes up about 51/3 + 29/13 = 19% of the time.
    const int r = engine::Random::range(0, 100);
    if (r <= 50) return kPlainSkins[engine::Random::range(0, 3)];
    if (r <= 70) return kFeaturedSkins[engine::Random::range(0, 3)];
    const auto& rows = skinConfigBody.rows();
    return rows[engine::Random::range(0, static_cast<int>(rows.size()))].first;
}

int skinConfigData::getClientPrice(const std::string& name) {
    const SnakeShopItem* item = skinClientConfig().find(name);
    // An unknown key gets the high default price instead of passing for a free skin.
    return item ? item->price : defaultPrice;
}

std::string skinConfigData::getClientDesc(const std::string& name) {
    const SnakeShopItem* item = skinClientConfig().find(name);
    return item ? item->desc : std::string();
}

engine::GameObject* skinConfigData::getSkinShopPic(const std::string& name) const {
    const Template* pic = skinConfigShopPic.find(name);
    return pic ? pic->get() : nullptr;
}

void skinConfigData::addShopPic(const std::string& name, engine::GameObject* obj) {
    // A null picture leaves an earlier one for the same key in place.
    if (!obj) {
        engine::Log::info(name + " is shopic nil");
        return;
    }
    skinConfigShopPic.set(name, Template(obj));
}
