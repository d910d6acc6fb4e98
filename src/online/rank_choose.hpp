// The lists of the best players, one list at a time, chosen by a row of toggles. A toggle turned
// on asks the server for its list; the answer goes to the save data's rank cache and is drawn as
// a grid of rows with rank, name, score and a head picture picked by the name.
#pragma once

#include "engine/core/class_state.hpp"
#include "engine/core/handle.hpp"
#include "engine/object/component.hpp"
#include "engine/object/game_object.hpp"
#include "engine/object/routine.hpp"
#include "netclient/value.hpp"
#include "shell/services/skin_config_data.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Net {
class Entity;
}

class RankChoose : public engine::Behaviour<RankChoose> {
public:
    struct RankItem {
        std::string id;  // the rank, from "1"
        std::string name;
        std::string score;
        bool operator==(const RankItem&) const = default;
    };

    // Names longer than this are cut to it, in characters, before they are shown and hashed.
    static constexpr std::size_t kNameChars = 20;
    static constexpr float kHeadScale = 0.4f;

    engine::Ref<engine::GameObject> rankGridItemPrefab;
    engine::Ref<engine::GameObject> UIGridObj;
    engine::Ref<engine::GameObject> skinShopMgrObj;
    // Shown while the list on screen has no row.
    engine::Ref<engine::GameObject> emptyNotice;

    // Skin key to head picture, in the order the pictures' holder lists them; kept for the run and
    // filled again when the objects it points at are gone.
    static inline engine::ClassState<shell::KeyTable<engine::Ref<engine::GameObject>>> allSkinConfigShopPic{};

    // The list type a toggle of that name asks for.
    static std::optional<std::string> listTypeOf(std::string_view toggleName);

    void checkButton(engine::GameObject& inputButtonObj);
    void begin_query_rank_data(const std::string& name);
    void onReqRankList(Net::Entity* entity, const std::string& type, const Net::Value::List& rows);
    void show_grid_by_name(const std::string& type);
    static std::vector<RankItem> get_rank_list_by_type(const std::string& type);
    static engine::GameObject* getHashPicHeadPic(const std::string& name);

    void start() override;
    void onDestroy() override;

private:
    void fillPictureTable();
    engine::Routine buildGrid(std::vector<RankItem> rows);
    void clearGrid();
    int gridGeneration_ = 0;
};

// The rank screen's back button and its test request to the HTTP rank service.
class Rank : public engine::Behaviour<Rank> {
public:
    void jumpBackMain();
    void testGetRank();
};
